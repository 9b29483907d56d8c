#include "masonry/verification/ratio.h"

#include "common/number_text.h"
#include "masonry/verification/masonry_verification.h"

#include <cmath>

namespace tenacor::masonry::verification {

double asShown(double x) {
    // The digits of a two-decimal box are the same under every regional format.
    const auto format = common::RegionalFormat::english();
    return common::regionalValue(common::fixedText(x, 2, format), format).value_or(x);
}

RatioColour ratioColour(double ratio, double limit) {
    if (ratio > limit) return RatioColour::red;
    if (ratio == 0) return RatioColour::neutral;
    return RatioColour::green;
}

Ratio ratioOf(double acting, double resistance, double limit) {
    // A resistance whose box would read 0,00 is carried unrounded: the quotient stays finite and
    // the check is never lost to the two decimals.
    const double shownResistance = asShown(resistance);
    const double value = asShown(acting) / (shownResistance > 0 ? shownResistance : resistance);
    // A loaded check whose acting value reads 0,00 shows 0,01 and is green, not unloaded.
    const RatioColour colour = value == 0 && acting != 0 ? RatioColour::green : ratioColour(value, limit);
    return {value, colour};
}

double shownRatio(double ratio) {
    // Below 0.005 the two-decimal text would read 0,00 and look like no load at all.
    return std::fabs(ratio) < 0.005 ? 0.01 : ratio;
}

double shownRatioValue(const Ratio& ratio) {
    return asShown(shownRatio(ratio.value));
}

} // namespace tenacor::masonry::verification
