// What the verification takes from the anchor forces and the edge distances before any check:
// which groups of checks apply, the nearest and the farthest given edge.
#pragma once

#include <array>
#include <optional>

namespace tenacor::designer::verification {

// The result frames: tension when an anchor is in tension, shear when an anchor carries shear,
// interaction when both. N and V [kN] of the nine nodes of the anchor grid, 0 without anchor.
struct Frames {
    bool tension = false;
    bool shear = false;
    bool interaction = false;
};
Frames framesOf(const std::array<double, 9>& N_anchor, const std::array<double, 9>& V_anchor);

// The smallest given edge distance (not 0) [mm]; none when no edge is given.
std::optional<double> c_nearest(const std::array<double, 4>& c);
// The largest given edge distance [mm]; 0 when no edge is given.
double c_max(const std::array<double, 4>& c);
// The number of given edges.
int givenEdges(const std::array<double, 4>& c);

} // namespace tenacor::designer::verification
