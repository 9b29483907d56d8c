// What the input window held when its design was last saved, opened or newly created: the values
// of the project file's lines. The design on screen differs from it when any line would be
// written otherwise; New, Open and Exit then ask whether to save it first.
#pragma once

#include "input_window.h"

namespace tenacor::designer::input {

// The design on screen is the one last saved, opened or created.
void markProjectSaved(InputWindow& window);

// The design on screen is not the one last saved or opened (a check corrected what a file held).
void markProjectChanged(InputWindow& window);

// Whether the design on screen differs from the one last saved, opened or created.
bool projectModified(InputWindow& window);

} // namespace tenacor::designer::input
