#include "masonry/kernel/ratio.h"

#include "common/number_text.h"
#include "masonry/kernel/masonry_verification.h"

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

double roundedDown(double x) {
    // 2.26 x 100 is 225.99999999999997: the hundredths are taken to nine decimals before the floor.
    return std::floor(common::fixedValue(x * 100, 9)) / 100;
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
    // The acting value unrounded: 0.2449 shown 0,24 over 0,24 would read a green 1,00, 2 % over.
    const double value = acting / carried(resistance);
    return {value, ratioColour(value, limit)};
}

double shownRatio(double ratio) {
    // Below 0.005 the two-decimal text would read 0,00 and look like no load at all.
    return std::fabs(ratio) < 0.005 ? smallestShownRatio : ratio;
}

} // namespace tenacor::masonry::verification
