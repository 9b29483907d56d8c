#include "masonry/verification/ratio.h"

#include "common/number_text.h"
#include "masonry/verification/masonry_verification.h"

#include <cmath>

namespace tenacor::masonry::verification {

namespace {
// The smallest shown resistance that a ratio takes as shown: below it two decimals move the
// quotient by far more than its own rounding (0.006 shows 0,01, a ratio 40 % too low).
constexpr double smallestRoundedResistance = 0.10;
} // namespace

double asShown(double x) {
    // The digits of a two-decimal box are the same under every regional format.
    return common::fixedValue(x, 2);
}

double carried(double x) {
    const double shown = asShown(x);
    return std::fabs(shown) < smallestRoundedResistance ? x : shown;
}

RatioColour ratioColour(double ratio, double limit) {
    if (ratio > limit) return RatioColour::red;
    if (ratio == 0) return RatioColour::neutral;
    return RatioColour::green;
}

Ratio ratioOf(double acting, double resistance, double limit) {
    // A bending resistance nearly used up by the tension (0.006 shown 0,01) is carried unrounded:
    // rounded it would turn a failing row into a green 1,00, or read 0,00 and leave no quotient.
    const double value = asShown(acting) / carried(resistance);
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
