// What the input window held when its design was last saved, opened or newly created: the values
// of the project file's lines. The design on screen differs from it when any line would be
// written otherwise; New, Open, Exit and closing the main window then ask whether to save it first.
#pragma once

#include "platform/forms/program.h"

#include <string>
#include <vector>

namespace tenacor::masonry::input {

// The values of the project file's lines as the input window holds them now, in file order.
std::vector<std::string> projectValues(forms::Program& program);

// The design on screen is the one last saved, opened or created.
void markProjectSaved(forms::Program& program);

// The design on screen is not the one in its file (the reader corrected a value): it counts as
// changed until it is saved.
void markProjectChanged(forms::Program& program);

// Whether the design on screen differs from the one last saved, opened or created. False while the
// input window is not loaded: there is nothing to lose.
bool projectChanged(forms::Program& program);

} // namespace tenacor::masonry::input
