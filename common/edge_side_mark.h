// The mark beside an edge-distance box that shows which side of the member the box means: a small
// square with that side drawn thick in the blue of the plan's edges. The designer and the masonry
// program number their edges differently (the designer's c3 is opposite c1, the masonry's c2 is),
// and the mark keeps an engineer who moves between them from putting an edge on the wrong side.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::common {

enum class EdgeSide { left, top, right, bottom };

// Adds the mark in the box's frame, its left side at `left` twips, centred on the box's height.
void addEdgeSideMark(forms::Form& window, const forms::TextBox& box, EdgeSide side, int left);

inline constexpr int edgeSideMarkSize = 210; // twips

} // namespace tenacor::common
