// What a project file's line takes from its control: the value of a tick, an option, a list's
// position, a list's item or a box as the writers write it.
#pragma once

#include "platform/forms/control.h"
#include "project_file.h"

#include <string>

namespace tenacor::common {

// The value of `control` for a line of `kind`: a tick's " 0" or " 1", an option's "True" or
// "False", a list's position (" 2", "-1" without a selection), a list's item or a box's text.
std::string lineValueOf(const forms::Control& control, LineKind kind);

} // namespace tenacor::common
