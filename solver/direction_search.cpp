// The direction search of modes 1 and 2: turn the neutral axis until the resultant moment points
// along the load eccentricity.
#include "search_state.hpp"

#include <algorithm>
#include <cmath>

namespace elaboratore {
namespace {

constexpr int kDirections = 12;
constexpr int kSteps = 31;
// Halvings of the angle between two steps on either side of the load's ratio: 2^-24 of a few
// degrees, far finer than any ratio tolerance needs.
constexpr int kRefinementSteps = 24;

} // namespace

// rho - rho*: the moment ratio M1/M2 (M2/M1 for a load along y alone) against the load's.
double Search::ratio_difference() const {
    const double ratio = start_.ex != 0.0 ? outcome_.m1 / outcome_.m2 : outcome_.m2 / outcome_.m1;
    return ratio - start_.target_ratio;
}

// Twelve directions of up to 31 steps that swing the axis about the start angle with a growing
// amplitude until the moment ratio matches the load's.
bool Search::direction_search(int pass) {
    direction_steps_.clear();
    double angle = start_.start_angle;
    double best_angle = 3.0;
    double difference = 0.0;
    for (int d = 1; d <= kDirections; ++d) {
        double step_base = 0.0;  // the angle step is base + k, or 0.1 k when fine
        bool fine_steps = false; // directions 2, 4, ..., 10 and 12 refine around a good angle
        if (d == 1) {
            angle = start_.start_angle;
        } else if (d % 2 == 0 && d <= 10) {
            angle = best_angle;
            fine_steps = true;
        } else if (d <= 9) {
            angle = start_.start_angle + 15.0 * ((d - 1) / 2);
            step_base = 30.0 * ((d - 1) / 2);
        } else if (d == 11) {
            step_base = 150.0; // continues from where direction 10 stopped
        } else {
            fine_steps = true; // direction 12 continues from where direction 11 stopped
        }
        best_angle = 3.0;
        double best_difference = 3.0;
        for (int k = 1; k <= kSteps; ++k) {
            axial_step(pass, angle);
            if (outcome_.budget_exhausted) return false;
            difference = ratio_difference();
            direction_steps_.push_back({angle, difference, outcome_.axial_converged});
            if (std::abs(difference) < settings_.direction_tolerance) break;
            const double evaluated_angle = angle;
            const double step = fine_steps ? 0.1 * k : step_base + k;
            angle += (k % 2 == 1) ? -step : step;
            if (std::abs(difference) < best_difference) {
                best_difference = std::abs(difference);
                best_angle = evaluated_angle;
            }
        }
        const double ratio = difference + start_.target_ratio;
        if (std::abs(std::abs(ratio) - std::abs(start_.target_ratio)) < settings_.direction_tolerance) {
            // The end-of-direction test compares magnitudes only; a ratio of the wrong sign, or one
            // taken from a plane that does not balance N, turns the moment away from the load.
            if (std::abs(difference) < settings_.direction_tolerance && outcome_.axial_converged) return true;
            break;
        }
    }
    return refine_direction(pass);
}

// The swings stepped over the load's direction without landing within the tolerance, or landed
// only on planes out of axial equilibrium: halve the angle between the two balanced steps that lie
// on either side of the load's ratio, choosing the closest such pair (a pair that straddles a pole
// of the ratio, where the denominator moment vanishes, has large differences and comes last).
bool Search::refine_direction(int pass) {
    std::vector<DirectionStep> balanced;
    for (const DirectionStep& step : direction_steps_) {
        if (step.axial_converged && std::isfinite(step.difference)) balanced.push_back(step);
    }
    std::sort(balanced.begin(), balanced.end(),
              [](const DirectionStep& a, const DirectionStep& b) { return a.angle < b.angle; });
    const DirectionStep* below = nullptr;
    const DirectionStep* above = nullptr;
    double closest = 0.0;
    for (std::size_t i = 0; i + 1 < balanced.size(); ++i) {
        const DirectionStep& a = balanced[i];
        const DirectionStep& b = balanced[i + 1];
        if (!((a.difference < 0.0) != (b.difference < 0.0))) continue;
        const double spread = std::abs(a.difference) + std::abs(b.difference);
        if (below == nullptr || spread < closest) {
            closest = spread;
            below = a.difference < 0.0 ? &a : &b;
            above = a.difference < 0.0 ? &b : &a;
        }
    }
    if (below == nullptr) return false;
    double negative_angle = below->angle;
    double positive_angle = above->angle;
    for (int i = 0; i < kRefinementSteps; ++i) {
        const double angle = 0.5 * (negative_angle + positive_angle);
        axial_step(pass, angle);
        if (outcome_.budget_exhausted || !outcome_.axial_converged) return false;
        const double difference = ratio_difference();
        if (!std::isfinite(difference)) return false;
        if (std::abs(difference) < settings_.direction_tolerance) return true;
        (difference < 0.0 ? negative_angle : positive_angle) = angle;
    }
    return false;
}

} // namespace elaboratore
