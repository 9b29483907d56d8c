#include "results_windows.h"

#include "certification_window.h"
#include "verification_window.h"

namespace tenacor::designer::results {

void defineWindows(forms::Program& program) {
    program.define<Ancoraggi3>();
    program.define<Barre3>();
    program.define<Ancoraggi8>();
    program.define<Barre8>();
}

} // namespace tenacor::designer::results
