#include "masonry/verification/anchor_groups.h"

#include <algorithm>

namespace tenacor::masonry::verification {

int alpha_g(AnchorCount n, double s1, double s2, double s_cr) {
    switch (n) {
    case AnchorCount::one: return 1;
    case AnchorCount::two: return s1 < s_cr ? 1 : 2;
    case AnchorCount::four: break;
    }
    const bool apartIn1 = s1 >= s_cr;
    const bool apartIn2 = s2 >= s_cr;
    if (apartIn1 && apartIn2) return 4;
    // One spacing at or beyond s_cr: two columns (anchors 1 and 3, 2 and 4) or two rows
    // (anchors 1 and 2, 3 and 4) act apart, each pair with one breakout body.
    if (apartIn1 || apartIn2) return 2;
    return 1;
}

double groupActingValue(const std::array<double, 4>& values, AnchorCount n) {
    // One breakout body of close anchors carries the load of all of them, as two bodies apart
    // together do: the load of one anchor against the resistance of the body would make a group
    // look safer the closer its anchors stand.
    double sum = 0;
    for (std::size_t anchor = 0; anchor < static_cast<std::size_t>(n); ++anchor)
        sum += std::max(values[anchor], 0.0);
    return sum;
}

} // namespace tenacor::masonry::verification
