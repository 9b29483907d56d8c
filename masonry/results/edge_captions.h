// The brick edge row of the results window and the edge frame of the shear details name the edge
// that the check looked at, so that the engineer reads which of the four edges governs.
#pragma once

#include "platform/forms/program.h"

#include <string_view>

namespace tenacor::masonry::results {

// "Bordo c3" / "Edge c3" on the row and "Rottura bordo c3" / "Edge failure c3" over the frame;
// with no edge (a check not run or not required) the plain captions.
void nameEdge(forms::Program& program, std::string_view edge);

} // namespace tenacor::masonry::results
