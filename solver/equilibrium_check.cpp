#include "equilibrium_check.hpp"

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

EquilibriumVerdict check_equilibrium(const SearchOutcome& outcome, const ElasticStart& start,
                                     const SearchSettings& settings, int mode) {
    EquilibriumVerdict verdict;
    verdict.axial = outcome.axial_converged && std::abs(outcome.residual) < settings.force_tolerance;
    const double ratio = start.ex != 0.0 ? outcome.m1 / outcome.m2 : outcome.m2 / outcome.m1;
    verdict.direction =
        outcome.direction_converged && std::abs(ratio - start.target_ratio) < settings.direction_tolerance;
    verdict.strains = outcome.within_strain_limits;
    verdict.moment = true;
    if (mode == 2) {
        const double moment = outcome.selected_axis == 2 ? outcome.m2 : outcome.m1;
        verdict.moment =
            place_moment(moment, outcome.selected_target, settings.force_tolerance) == MomentPlace::within;
    }
    return verdict;
}

bool target_follows_load(const InputModel& model) {
    const double eccentricity = model.ey != 0.0 ? model.ey : model.ex;
    const double axial = model.axial_force != 0.0 ? model.axial_force : 1.0;
    return model.target_moment * axial * eccentricity > 0.0;
}

} // namespace elaboratore
