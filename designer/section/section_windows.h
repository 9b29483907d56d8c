// The windows of the hand-off to the section solver: the section model, the material laws, the
// working-folder browser, the wait and error notices and the help on the checks.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::section {

void defineWindows(forms::Program& program);

} // namespace tenacor::designer::section
