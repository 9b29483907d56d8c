// The results windows built so far: the verification and certification-data windows.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::results {

void defineWindows(forms::Program& program);

} // namespace tenacor::designer::results
