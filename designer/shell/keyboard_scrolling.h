// Scrolling the main window's document area with the arrow and page keys from every working
// window; the plan of the anchor group is redrawn after each step.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::shell {

// From now on the working windows pass their keys to the scrolling.
void connectKeyboardScrolling(forms::Program& program);

} // namespace tenacor::designer::shell
