// The new-design state of a family's windows, which New puts on screen and Open starts from.
#pragma once

#include "designer/base/family.h"
#include "platform/forms/program.h"

namespace tenacor::designer::input {

// Puts the family's input window into the new-design state (every box empty or at its list
// heading, four anchors without lever arm, no seismic verification), clears the notes of its
// verification window and closes its detail windows, the section windows and the Italian help
// windows. The change routines of the controls run as the user's changes would. The status line
// is cleared only when `clearMessage` is true.
void reimposta_finestre(forms::Program& program, const base::Family& family, bool clearMessage);

} // namespace tenacor::designer::input
