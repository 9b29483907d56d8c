// The arrow and page keys scroll the main window's document area from every window inside it, as
// its scroll bars would; the three window programs share it. A key asks for one step whatever the
// size of the screen: where nothing lies beyond the edge of the area, the step moves nothing.
#pragma once

#include "platform/forms/forms.h"

#include <functional>

namespace tenacor::common {

// Sends the step of an arrow or page key to the document area of the program's main window: the
// down and up arrows a line and page down and up a page, vertically; the right and left arrows a
// line across. False, and nothing sent, for any other key.
bool scorri_con_tasti(forms::Program& program, int codice_tasto);

// From now on every window that loads inside the document area passes its keys to
// `scorri_con_tasti`: those pressed on the window itself and in its boxes, buttons, check boxes
// and option buttons (lists keep theirs to move through their items). `afterScroll` runs after
// each step.
void scrollDocumentAreaWithKeys(forms::Program& program, std::function<void()> afterScroll = {});

} // namespace tenacor::common
