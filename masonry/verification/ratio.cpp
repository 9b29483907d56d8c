#include "masonry/verification/ratio.h"

#include "masonry/verification/masonry_verification.h"

#include <cmath>

namespace tenacor::masonry::verification {

RatioColour ratioColour(double ratio, double limit) {
    if (ratio > limit) return RatioColour::red;
    if (ratio == 0) return RatioColour::neutral;
    return RatioColour::green;
}

Ratio ratioOf(double acting, double resistance, double limit) {
    const double value = acting / resistance;
    return {value, ratioColour(value, limit)};
}

double shownRatio(double ratio) {
    // Below 0.005 the two-decimal text would read 0,00 and look like no load at all.
    return std::fabs(ratio) < 0.005 ? 0.01 : ratio;
}

} // namespace tenacor::masonry::verification
