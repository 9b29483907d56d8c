// The plan on the results window comes back when the pointer moves over the input or a result
// window, so that a plan another window covered shows again. A pointer move fires many times a
// second: the plan is drawn again only when what it would show differs from what the picture
// holds (other inputs, another picture size or number format, a picture wiped or drawn over).
#pragma once

#include "masonry/results/plan_drawing.h"
#include "platform/forms/program.h"

namespace tenacor::masonry::results {

// The redraw of a pointer move of the plan of `dati`, with the corners as `redrawFrom` takes them.
void redrawOnPointerMove(forms::Program& program, const PlanInputs& data, DrawingCorners* corners);

} // namespace tenacor::masonry::results
