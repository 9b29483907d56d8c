// The input windows of threaded rods and bonded bars.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::input {

void defineWindows(forms::Program& program);

} // namespace tenacor::designer::input
