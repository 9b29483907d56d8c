#include "results_windows.h"

#include "certification_window.h"
#include "results_reset.h"

namespace tenacor::designer::results {

void defineWindows(forms::Program& program) {
    program.define<Ancoraggi8>();
    program.define<Barre8>();
    subscribeToDesignEvents(program);
}

} // namespace tenacor::designer::results
