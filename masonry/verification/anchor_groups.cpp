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

double groupActingValue(const std::array<double, 4>& values, AnchorCount n, double s1, double s2,
                        double s_cr) {
    const auto count = static_cast<std::size_t>(n);
    // Compressed anchors count 0: the largest value starts at 0, the sum takes positive values only.
    double largest = 0;
    double sum = 0;
    for (std::size_t anchor = 0; anchor < count; ++anchor) {
        largest = std::max(largest, values[anchor]);
        sum += std::max(values[anchor], 0.0);
    }
    // Parts that act apart each take their own anchors' load: two equal pairs carry the load of
    // all four anchors, not that of one anchor of each pair.
    return alpha_g(n, s1, s2, s_cr) > 1 ? sum : largest;
}

} // namespace tenacor::masonry::verification
