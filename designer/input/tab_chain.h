// The order in which Tab walks an input window.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::input {

class InputWindow;

// Gives the controls of the window their tab order, frame by frame as an engineer fills in a
// design; a control outside that order (the limits the catalogue writes, the hidden strengths and
// the tick that is never shown) is no Tab stop.
void orderTabs(InputWindow& window);

} // namespace tenacor::designer::input
