// Leaving the design windows: Exit back to the intro page, or the end of the program when the
// main window closes.
#pragma once

#include "platform/forms/program.h"

#include <string>
#include <vector>

namespace tenacor::designer::shell {

// The windows that Exit and the closing of the main window unload, in order.
const std::vector<std::string>& finestre_di_lavoro();

// Exit: unloads the working windows and the main window, then shows the intro page of anchors in
// concrete with "Letto" ticked. Unsaved input is discarded without a question.
void torna_introduzione(forms::Program& program);
// The main window is about to close, whatever the cause: the working windows go first.
void chiudi_programma(forms::Program& program);

} // namespace tenacor::designer::shell
