// The plan of a bar group on the bar verification window is the plan of a rod group
// (`planGeometry`: bars as circles at their true diameter, member edges at half their scaled
// distance, dashed along the margin where the member has no edge, the bottom corner below the
// group on a whole twip). Here: the texts of its 24 coordinate captions, which the bar report
// copies.
#pragma once

#include "designer/results/kernel/plan_geometry.h"
#include "platform/services/services.h"

#include <array>
#include <optional>
#include <string>

namespace tenacor::designer::results {

// The captions in their order (X1, Y1, X2, Y2, X3, Y3, X4, Y4, then x and y of bars 1 to 8): each
// value as plain decimal text in the regional format, the rounded bottom-right corner as whole
// digits, an absent bar as an empty x and a y of "0".
std::array<std::string, 24> barPlanCaptions(const PlanGeometry& plan, const services::RegionalFormat& format);

} // namespace tenacor::designer::results
