#include "input_windows.h"

#include "muratura.h"

namespace tenacor::masonry::input {

void defineWindows(forms::Program& program) {
    program.define<Muratura>();
}

} // namespace tenacor::masonry::input
