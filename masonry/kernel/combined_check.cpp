#include "masonry/kernel/combined_check.h"

#include "masonry/kernel/ratio.h"

#include <algorithm>
#include <cmath>

namespace tenacor::masonry::verification {

namespace {

constexpr double limitSolidBrick = 1.2;
constexpr double limitOtherUnits = 1.0;

template <class Check>
double ratioOrZero(const std::variant<NotRequired, Check>& check, Ratio Check::*ratio) {
    const Check* done = std::get_if<Check>(&check);
    return done ? countedRatio(done->*ratio) : 0;
}

} // namespace

double countedRatio(const Ratio& ratio) {
    // Unrounded, so that two ratios just below their rounding (0.60499 and 0.80499, shown 0,60 and
    // 0,80) add up to 1.40998, not 1,40; a loaded check counts at least the 0,01 that its box shows.
    const double value = std::fabs(ratio.value);
    return value > 0 ? std::max(value, smallestShownRatio) : 0;
}

double combinedLimit(UnitType type) {
    return type == UnitType::solidBrick ? limitSolidBrick : limitOtherUnits;
}

CombinedCheck combinedCheck(UnitType type, const TensionChecks& tension, const ShearChecks& shear) {
    CombinedCheck combined;
    combined.betaNmax =
        std::max({countedRatio(tension.steel.betaNs), countedRatio(tension.brickBreakout.betaNb),
                  countedRatio(tension.pullOut.betaNp), countedRatio(tension.brickPullOut.betaNpb)});
    combined.betaVmax = std::max({countedRatio(shear.steel.betaVs), countedRatio(shear.localBrick.betaVb),
                                  ratioOrZero(shear.brickEdge, &BrickEdgeCheck::betaVc),
                                  ratioOrZero(shear.brickPushOut, &BrickPushOutCheck::betaVpb)});
    combined.limit = combinedLimit(type);
    // A shear ratio without bound (a used-up bending resistance) leaves the sum without bound.
    const double sum = combined.betaNmax + combined.betaVmax;
    combined.betaNV = {sum, ratioColour(sum, combined.limit)};
    return combined;
}

} // namespace tenacor::masonry::verification
