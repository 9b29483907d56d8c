// What a project file's line takes from its control: the value of a tick, an option, a list's
// position, a list's item or a box as the writers write it.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/list_controls.h"
#include "project_file.h"

#include <string>

namespace tenacor::common {

// The value of `control` for a line of `kind`: a tick's " 0" or " 1", an option's "True" or
// "False", a list's position (" 2", "-1" without a selection), a list's item or a box's text.
std::string lineValueOf(const forms::Control& control, LineKind kind);

// Puts a position line's value into its list, running the list's handler also when the list is
// there already. A position that the list does not have (one of a list the catalogue fills, which
// its rules now fill with fewer items) is skipped: the list keeps what its rules gave it.
void putPosition(forms::ComboBox& list, const std::string& value);

} // namespace tenacor::common
