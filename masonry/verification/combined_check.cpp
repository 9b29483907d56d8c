#include "masonry/verification/combined_check.h"

#include "masonry/verification/ratio.h"

#include <algorithm>
#include <cmath>

namespace tenacor::masonry::verification {

namespace {

constexpr double limitSolidBrick = 1.2;
constexpr double limitOtherUnits = 1.0;

template <class Check>
double ratioOrZero(const std::variant<NotRequired, Check>& check, Ratio Check::*ratio) {
    const Check* done = std::get_if<Check>(&check);
    return done ? std::fabs(shownRatioValue(done->*ratio)) : 0;
}

} // namespace

double combinedLimit(UnitType type) {
    return type == UnitType::solidBrick ? limitSolidBrick : limitOtherUnits;
}

CombinedCheck combinedCheck(UnitType type, const TensionChecks& tension, const ShearChecks& shear) {
    CombinedCheck combined;
    // The ratios as their boxes show them (0,00 shown as 0,01), so that the sum is that of the
    // figures on screen: 4,44 + 0,99 gives 5,43.
    combined.betaNmax = std::max({std::fabs(shownRatioValue(tension.steel.betaNs)),
                                  std::fabs(shownRatioValue(tension.brickBreakout.betaNb)),
                                  std::fabs(shownRatioValue(tension.pullOut.betaNp)),
                                  std::fabs(shownRatioValue(tension.brickPullOut.betaNpb))});
    combined.betaVmax = std::max({std::fabs(shownRatioValue(shear.steel.betaVs)),
                                  std::fabs(shownRatioValue(shear.localBrick.betaVb)),
                                  ratioOrZero(shear.brickEdge, &BrickEdgeCheck::betaVc),
                                  ratioOrZero(shear.brickPushOut, &BrickPushOutCheck::betaVpb)});
    combined.limit = combinedLimit(type);
    // The sum of two two-decimal values, without the binary noise of the addition; a shear ratio
    // without bound (a used-up bending resistance) leaves the sum without bound.
    const double sum = asShown(combined.betaNmax + combined.betaVmax);
    combined.betaNV = {sum, ratioColour(sum, combined.limit)};
    return combined;
}

} // namespace tenacor::masonry::verification
