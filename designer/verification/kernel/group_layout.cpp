/*
 * Scans the anchor forces and edge distances once each to tell which result frames apply and which
 * edges are given; the functions are independent and keep no state.
 */
#include "designer/verification/kernel/group_layout.h"

#include <algorithm>

namespace tenacor::designer::verification {

Frames framesOf(const std::array<double, 9>& N_anchor, const std::array<double, 9>& V_anchor) {
    Frames frames;
    frames.tension = std::any_of(N_anchor.begin(), N_anchor.end(), [](double N) { return N > 0; });
    frames.shear = std::any_of(V_anchor.begin(), V_anchor.end(), [](double V) { return V != 0; });
    // The tension and the shear may come from different anchors of the grid.
    frames.interaction =
        frames.tension && std::any_of(V_anchor.begin(), V_anchor.end(), [](double V) { return V > 0; });
    return frames;
}

std::optional<double> c_nearest(const std::array<double, 4>& c) {
    std::optional<double> nearest;
    // Zeros are skipped because they mean no edge: 0, 80, 120, 0 gives 80, not 0.
    for (double x : c)
        if (x != 0 && (!nearest || x < *nearest)) nearest = x;
    return nearest;
}

double c_max(const std::array<double, 4>& c) {
    double largest = 0;
    for (double x : c)
        if (x != 0) largest = std::max(largest, x);
    return largest;
}

int givenEdges(const std::array<double, 4>& c) {
    return static_cast<int>(std::count_if(c.begin(), c.end(), [](double x) { return x != 0; }));
}

} // namespace tenacor::designer::verification
