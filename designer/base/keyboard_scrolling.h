// Scrolling the main window's document area with the arrow and page keys, for a main window that
// had to be shrunk to fit the screen; the plan of the anchor group is redrawn afterwards.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::base {

void scorrimento_tastiera(forms::Program& program, int codice_tasto);
// Whether the keys scroll: the main window was fitted to the screen (its width or height is the
// screen's less 1000 twips, exactly).
bool keysScroll(forms::Program& program);
// Connects the key-down events of a working window and of its text boxes to the scrolling.
void connectKeyboardScrolling(forms::Form& window);

} // namespace tenacor::designer::base
