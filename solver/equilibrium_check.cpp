#include "equilibrium_check.h"

#include <cmath>

namespace elaboratore {

MomentPlace place_moment(double moment, double target, double force_tolerance) {
    if (!std::isfinite(moment)) return MomentPlace::wrong_sign;
    if (std::abs(moment - target) < force_tolerance) return MomentPlace::within;
    if (moment * target <= 0.0) return MomentPlace::wrong_sign;
    const double magnitude = std::abs(moment);
    const double wanted = std::abs(target);
    if (magnitude < wanted) return MomentPlace::below;
    return magnitude <= wanted * (1.0 + kMomentExcess) ? MomentPlace::within : MomentPlace::above;
}

MomentVector target_moment_vector(int selected_axis, double selected_target, const ElasticStart& start) {
    const double ratio = start.target_ratio;
    if (start.ex == 0.0) return {selected_target, ratio * selected_target};
    if (selected_axis == 2) return {ratio * selected_target, selected_target};
    return {selected_target, selected_target / ratio};
}

bool moment_vector_reached(double m1, double m2, const MomentVector& target) {
    const double miss = std::hypot(m1 - target.m1, m2 - target.m2);
    const double length = std::hypot(target.m1, target.m2);
    // A non-finite moment, or a target whose other component the ratio cannot give, never passes.
    return std::isfinite(miss) && std::isfinite(length) && miss <= kVectorShare * length;
}

EquilibriumVerdict check_equilibrium(const SearchOutcome& outcome, const ElasticStart& start,
                                     const SearchSettings& settings, int mode) {
    EquilibriumVerdict verdict;
    verdict.axial = outcome.axial_converged && std::abs(outcome.residual) < settings.force_tolerance;
    const double ratio = start.ex != 0.0 ? outcome.m1 / outcome.m2 : outcome.m2 / outcome.m1;
    verdict.direction =
        outcome.direction_converged && std::abs(ratio - start.target_ratio) < settings.direction_tolerance;
    verdict.strains = outcome.within_strain_limits;
    verdict.moment = true;
    verdict.vector = true;
    if (mode == 2) {
        const double moment = outcome.selected_axis == 2 ? outcome.m2 : outcome.m1;
        verdict.moment =
            place_moment(moment, outcome.selected_target, settings.force_tolerance) == MomentPlace::within;
        verdict.vector = moment_vector_reached(
            outcome.m1, outcome.m2,
            target_moment_vector(outcome.selected_axis, outcome.selected_target, start));
    }
    return verdict;
}

bool target_follows_load(const InputModel& model) {
    const double eccentricity = model.ey != 0.0 ? model.ey : model.ex;
    const double axial = model.axial_force != 0.0 ? model.axial_force : 1.0;
    return model.target_moment * axial * eccentricity > 0.0;
}

} // namespace elaboratore
