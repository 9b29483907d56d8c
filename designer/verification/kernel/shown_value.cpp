#include "designer/verification/kernel/shown_value.h"

#include "common/number_text.h"

#include <cmath>

namespace tenacor::designer::verification {

namespace {
// The smallest shown value that the next step takes rounded.
constexpr double kSmallestCarriedRounded = 0.10;
} // namespace

double asShown(double x) {
    // A value without bound (a ratio against a resistance used up) has no two-decimal text.
    if (!std::isfinite(x)) return x;
    const auto format = common::RegionalFormat::english();
    return *common::regionalValue(common::fixedText(x, 2, format), format);
}

double carried(double x) {
    const double shown = asShown(x);
    return std::abs(shown) < kSmallestCarriedRounded ? x : shown;
}

double areaRatio(double A_shown, double A0_shown) {
    return A_shown / A0_shown;
}

} // namespace tenacor::designer::verification
