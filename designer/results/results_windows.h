// The results windows built so far: the verification, certification-data and rod detail windows.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::results {

void defineWindows(forms::Program& program);

} // namespace tenacor::designer::results
