// Scrolling the main window's document area with the arrow and page keys from the results,
// certification and loads windows, for a main window that had to be shrunk to fit the screen.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::masonry::results {

// Whether the keys scroll: the main window was fitted to the screen (its width or height is the
// screen's less 1000 twips, exactly).
bool keysScroll(forms::Program& program);
void scorri_con_tasti(forms::Program& program, int codice_tasto);
// Connects the key-down events of a window and of its text boxes to the scrolling.
void connectScrolling(forms::Form& window);

} // namespace tenacor::masonry::results
