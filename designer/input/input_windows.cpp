#include "input_windows.h"

#include "ancoraggi1.h"
#include "barre1.h"

namespace tenacor::designer::input {

void defineWindows(forms::Program& program) {
    program.define<Ancoraggi1>();
    program.define<Barre1>();
}

} // namespace tenacor::designer::input
