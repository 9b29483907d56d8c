#include "masonry/verification/anchor_groups.h"

#include <algorithm>

namespace tenacor::masonry::verification {

namespace {

// The part that each anchor belongs to (indices 0 to 3 for anchors 1 to 4), and the number of
// parts.
struct Parts {
    int count;
    std::array<int, 4> partOf;
};

Parts partsOf(AnchorCount n, double s1, double s2, double s_cr) {
    switch (n) {
    case AnchorCount::one: return {1, {0, 0, 0, 0}};
    case AnchorCount::two: return s1 < s_cr ? Parts{1, {0, 0, 0, 0}} : Parts{2, {0, 1, 0, 0}};
    case AnchorCount::four: break;
    }
    const bool apartIn1 = s1 >= s_cr;
    const bool apartIn2 = s2 >= s_cr;
    if (apartIn1 && apartIn2) return {4, {0, 1, 2, 3}};
    if (apartIn1) return {2, {0, 1, 0, 1}}; // two columns: anchors 1 and 3, anchors 2 and 4
    if (apartIn2) return {2, {0, 0, 1, 1}}; // two rows: anchors 1 and 2, anchors 3 and 4
    return {1, {0, 0, 0, 0}};
}

} // namespace

int alpha_g(AnchorCount n, double s1, double s2, double s_cr) {
    return partsOf(n, s1, s2, s_cr).count;
}

double groupActingValue(const std::array<double, 4>& values, AnchorCount n, double s1, double s2,
                        double s_cr) {
    const Parts parts = partsOf(n, s1, s2, s_cr);
    std::array<double, 4> largest{}; // per part, starting at 0 so that compression counts 0
    for (int anchor = 0; anchor < static_cast<int>(n); ++anchor) {
        double& partLargest =
            largest[static_cast<std::size_t>(parts.partOf[static_cast<std::size_t>(anchor)])];
        partLargest = std::max(partLargest, values[static_cast<std::size_t>(anchor)]);
    }
    double sum = 0;
    for (int part = 0; part < parts.count; ++part)
        sum += largest[static_cast<std::size_t>(part)];
    return sum;
}

} // namespace tenacor::masonry::verification
