#include "bar_windows.h"

#include "bar_loads.h"

namespace tenacor::designer::bars {

void defineWindows(forms::Program& program) {
    installBarLoads(program);
}

} // namespace tenacor::designer::bars
