// The results windows built so far: the certification-data and rod detail windows, and the clearing
// of the result windows when the input changes.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::results {

void defineWindows(forms::Program& program);

} // namespace tenacor::designer::results
