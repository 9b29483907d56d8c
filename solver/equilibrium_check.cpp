/*
 * Judges a finished state against the load by pure comparisons, changing nothing it is given.
 * checkEquilibrium combines the convergence flags with fresh numeric tests and, in mode 2, passes
 * the selected moment to placeMoment and the pair (M1, M2) to momentVectorReached, both using the
 * same force-tolerance floor. The target vectors come either from the search start or straight
 * from the model's eccentricities. targetFollowsLoad needs the input alone, so it can run before
 * any search.
 */
#include "equilibrium_check.h"

#include <algorithm>
#include <cmath>

namespace solver {

MomentPlace placeMoment(double moment, double target, double forceTolerance) {
    if (!std::isfinite(moment)) return MomentPlace::wrongSign;
    // Must precede the sign test: with a nil target the product below is 0, and even a negligible
    // moment would come out as wrongSign.
    if (std::abs(moment - target) < momentFloor(forceTolerance)) return MomentPlace::within;
    if (moment * target <= 0.0) return MomentPlace::wrongSign;
    const double magnitude = std::abs(moment);
    const double wanted = std::abs(target);
    if (magnitude < wanted) return MomentPlace::below;
    // With a target of 100e6 and a floor of 1000, 100.9e6 is within, 101.5e6 above and 99.9e6
    // below.
    return magnitude <= wanted * (1.0 + kMomentExcess) ? MomentPlace::within : MomentPlace::above;
}

MomentVector targetMomentVector(int selectedAxis, double selectedTarget, const ElasticStart& start) {
    const double ratio = start.targetRatio;
    if (start.ex == 0.0) return {selectedTarget, ratio * selectedTarget};
    if (selectedAxis == 2) return {ratio * selectedTarget, selectedTarget};
    // A nil ratio with a non-zero target gives an infinite M2, which momentVectorReached rejects.
    return {selectedTarget, selectedTarget / ratio};
}

MomentVector loadMomentVector(const InputModel& model) {
    const double target = model.targetMoment;
    // T = 60, ex = 30, ey = 40 gives (60, 45).
    if (model.ey != 0.0) return {target, target * model.ex / model.ey};
    if (model.ex != 0.0) return {0.0, target};
    return {target, 0.0};
}

bool momentVectorReached(double m1, double m2, const MomentVector& target, double floor) {
    const double miss = std::hypot(m1 - target.m1, m2 - target.m2);
    const double length = std::hypot(target.m1, target.m2);
    // A non-finite moment, or a target whose other component the ratio cannot give, never passes.
    return std::isfinite(miss) && std::isfinite(length) && miss <= std::max(kVectorShare * length, floor);
}

EquilibriumVerdict checkEquilibrium(const SearchOutcome& outcome, const ElasticStart& start,
                                    const SearchSettings& settings, int mode) {
    EquilibriumVerdict verdict;
    verdict.axial = outcome.axialConverged && std::abs(outcome.residual) < settings.forceTolerance;
    // The ratio is inverted for ex = 0, where M2 should vanish; 0/0 gives NaN, which fails the
    // comparison below.
    const double ratio = start.ex != 0.0 ? outcome.m1 / outcome.m2 : outcome.m2 / outcome.m1;
    verdict.direction =
        outcome.directionConverged && std::abs(ratio - start.targetRatio) < settings.directionTolerance;
    verdict.strains = outcome.withinStrainLimits;
    verdict.moment = true;
    verdict.vector = true;
    if (mode == 2) {
        const double moment = outcome.selectedAxis == 2 ? outcome.m2 : outcome.m1;
        verdict.moment =
            placeMoment(moment, outcome.selectedTarget, settings.forceTolerance) == MomentPlace::within;
        verdict.vector = momentVectorReached(outcome.m1, outcome.m2, outcome.applied,
                                             momentFloor(settings.forceTolerance));
    }
    return verdict;
}

bool targetFollowsLoad(const InputModel& model) {
    const double eccentricity = model.ey != 0.0 ? model.ey : model.ex;
    const double axial = model.axialForce != 0.0 ? model.axialForce : 1.0;
    // Strict, so a nil target or a load without eccentricity returns false.
    return model.targetMoment * axial * eccentricity > 0.0;
}

} // namespace solver
