// The help windows of the masonry program: one Italian and one English window for each of the
// thirteen topics of the input and results windows, each showing one formatted page. The lever-arm
// pair is taller than small screens and scrolls.
#pragma once

#include "platform/forms/forms.h"

#include <string>

namespace tenacor::masonry::help {

// Opens the help of a help icon ("Image12", "aiuto6", ...) in the program's language, at the top
// left corner of the screen; the same window comes to the front when it is open.
void apri_aiuto(forms::Program& program, const std::string& icon);

// Unloads every help window that is open.
void closeHelps(forms::Program& program);

// The names of the help windows, Italian then English.
const std::vector<std::string>& helpWindowNames();

void defineWindows(forms::Program& program);

} // namespace tenacor::masonry::help
