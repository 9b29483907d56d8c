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
    return done ? std::fabs((done->*ratio).value) : 0;
}

} // namespace

double combinedLimit(UnitType type) {
    return type == UnitType::solidBrick ? limitSolidBrick : limitOtherUnits;
}

CombinedCheck combinedCheck(UnitType type, const TensionChecks& tension, const ShearChecks& shear) {
    CombinedCheck combined;
    combined.betaNmax =
        std::max({std::fabs(tension.steel.betaNs.value), std::fabs(tension.brickBreakout.betaNb.value),
                  std::fabs(tension.pullOut.betaNp.value), std::fabs(tension.brickPullOut.betaNpb.value)});
    combined.betaVmax =
        std::max({std::fabs(shear.steel.betaVs.value), std::fabs(shear.localBrick.betaVb.value),
                  ratioOrZero(shear.brickEdge, &BrickEdgeCheck::betaVc),
                  ratioOrZero(shear.brickPushOut, &BrickPushOutCheck::betaVpb)});
    combined.limit = combinedLimit(type);
    const double sum = combined.betaNmax + combined.betaVmax;
    combined.betaNV = {sum, ratioColour(sum, combined.limit)};
    return combined;
}

} // namespace tenacor::masonry::verification
