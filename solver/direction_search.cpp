// The direction search of modes 1 and 2: turn the neutral axis until the resultant moment points
// along the load eccentricity.
#include "equilibrium_check.h"
#include "search_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace elaboratore {
namespace {

constexpr int kDirections = 12;
constexpr int kSteps = 31;
// Halvings of the angle between two steps on either side of the load's ratio: 2^-24 of a few
// degrees, far finer than any ratio tolerance needs.
constexpr int kRefinementSteps = 24;

// Following a known direction (passes after the first): the axis angle moves little from one
// curvature to the next, so the angle is solved from the last one found, by secant steps until two
// angles straddle the load's direction and then by a regula falsi between them, to a ratio a
// thousand times finer than the direction tolerance. So tight a direction makes the moment a smooth
// function of the curvature, on which the stepping and the refinement of the curvature can close.
constexpr double kTightShare = 1e-3;
constexpr int kFollowAngles = 40;
constexpr double kFirstSwing = 0.25;   // [degrees]
constexpr double kLongestSwing = 10.0; // [degrees] per secant step
constexpr double kFarthestSwing = 45.0;
constexpr double kNarrowestBracket = 1e-10; // [degrees]

} // namespace

// The cross product of the moment (M2, M1) with the load eccentricity (ex, ey), both of unit
// length: nil when M1/M2 = ey/ex (M2 = 0 for a load along y alone), smooth in the axis angle and
// without the poles of the ratio.
double Search::misalignment() const {
    const double m1 = outcome_.m1;
    const double m2 = outcome_.m2;
    return (m1 * start_.ex - m2 * start_.ey) / (std::hypot(m1, m2) * std::hypot(start_.ex, start_.ey));
}

// From the second pass on, the direction of the last pass is the start; the twelve directions run
// only when it cannot be followed. The direction they find is then tightened like a followed one,
// and so is that of the first pass when its moment falls short of the target: with the loose
// direction tolerance the moment on the target's axis may lack a few percent that a tight direction
// gives back, and the curvature would otherwise climb past the ultimate one. A first pass that
// reaches the target keeps the state of the twelve directions.
bool Search::direction_search(int pass) {
    if (!follow_) return search_directions(pass);
    bool found = false;
    if (pass >= 2 && has_held_angle_) found = follow_direction(pass, held_angle_);
    if (!found && !outcome_.budget_exhausted) {
        found = search_directions(pass);
        const bool first_short = pass == 1 && model_.modo_analisi == 2 &&
                                 std::abs(selected_moment()) < std::abs(outcome_.selected_target);
        if (found && (pass >= 2 || first_short)) found = tighten_direction(pass, outcome_.last_angle);
    }
    if (found) {
        held_angle_ = outcome_.last_angle;
        has_held_angle_ = true;
    }
    return found;
}

// Tightens a direction found within the tolerance; when the tightening fails, the state at the
// angle found is evaluated again (the axial iteration starts from another offset, so it is checked
// once more).
bool Search::tighten_direction(int pass, double loose_angle) {
    if (follow_direction(pass, loose_angle)) return true;
    if (outcome_.budget_exhausted) return false;
    axial_step(pass, loose_angle);
    return !outcome_.budget_exhausted && outcome_.axial_converged &&
           std::abs(ratio_difference()) < settings_.direction_tolerance;
}

bool Search::follow_direction(int pass, double start_angle) {
    const double tight = kTightShare * settings_.direction_tolerance;
    int angles_left = kFollowAngles;
    double best_angle = start_angle;
    double best_difference = std::numeric_limits<double>::infinity();
    bool has_previous = false;
    double previous_angle = 0.0;
    double previous_misaligned = 0.0;
    // One angle: false when its plane does not balance N.
    auto at = [&](double angle, double& misaligned) {
        --angles_left;
        axial_step(pass, angle);
        if (outcome_.budget_exhausted || !outcome_.axial_converged) return false;
        misaligned = misalignment();
        const double difference = std::abs(ratio_difference());
        if (!std::isfinite(misaligned) || !std::isfinite(difference)) return false;
        if (has_previous && angle != previous_angle) {
            const double rate = (misaligned - previous_misaligned) / (angle - previous_angle);
            if (std::isfinite(rate) && rate != 0.0) held_rate_ = rate;
        }
        has_previous = true;
        previous_angle = angle;
        previous_misaligned = misaligned;
        if (difference < best_difference) {
            best_difference = difference;
            best_angle = angle;
        }
        return true;
    };
    auto met = [&] { return std::abs(ratio_difference()) < tight; };
    // Out of angles, or the moment jumps (a fibre reaching its limit between two angles): the
    // closest angle seen serves when it meets the direction tolerance itself.
    auto settle = [&] {
        if (outcome_.budget_exhausted || !(best_difference < settings_.direction_tolerance)) return false;
        if (outcome_.last_angle != best_angle || !outcome_.axial_converged) {
            axial_step(pass, best_angle);
            if (outcome_.budget_exhausted || !outcome_.axial_converged) return false;
        }
        return std::abs(ratio_difference()) < settings_.direction_tolerance;
    };

    double a = start_angle;
    double ga = 0.0;
    if (!at(a, ga)) return false;
    if (met()) return true;
    double first_swing =
        held_rate_ != 0.0 ? std::clamp(-ga / held_rate_, -kLongestSwing, kLongestSwing) : 0.0;
    if (!(std::abs(first_swing) > kNarrowestBracket)) first_swing = kFirstSwing;
    double b = a + first_swing;
    double gb = 0.0;
    if (!at(b, gb)) return settle();
    if (met()) return true;
    while ((ga < 0.0) == (gb < 0.0)) {
        if (angles_left <= 0) return settle();
        double swing = gb != ga ? -gb * (b - a) / (gb - ga) : b - a;
        swing = std::clamp(swing, -kLongestSwing, kLongestSwing);
        const double next = b + swing;
        if (std::abs(next - start_angle) > kFarthestSwing) return settle();
        a = b;
        ga = gb;
        b = next;
        if (!at(b, gb)) return settle();
        if (met()) return true;
    }
    double low = a;
    double g_low = ga;
    double high = b;
    double g_high = gb;
    int kept = 0; // -1 the last angle replaced the low end, +1 the high end
    while (angles_left > 0 && std::abs(high - low) > kNarrowestBracket) {
        double next = high - g_high * (high - low) / (g_high - g_low);
        if (!(std::min(low, high) < next && next < std::max(low, high))) next = 0.5 * (low + high);
        double g = 0.0;
        if (!at(next, g)) return settle();
        if (met()) return true;
        if ((g < 0.0) == (g_low < 0.0)) {
            low = next;
            g_low = g;
            if (kept == -1) g_high *= 0.5;
            kept = -1;
        } else {
            high = next;
            g_high = g;
            if (kept == 1) g_low *= 0.5;
            kept = 1;
        }
    }
    return settle();
}

// The twelve directions stop within the loose ratio tolerance, where the moment vector may still
// lie several percent off the load. Before such a state is handed on, its angle is closed on the
// load direction at its own curvature: swings of growing size on alternate sides until the
// misalignment changes sign, then halvings of the bracket until the ratio meets the tight share of
// the tolerance. Bounded by kCloseSwings + kRefinementHalvings planes; the state handed on is the
// closest one seen, evaluated last, so that the stresses of the section are its own.
SearchOutcome Search::close_final_direction() {
    constexpr int kCloseSwings = 12;
    constexpr int kRefinementHalvings = 40;
    if (outcome_.budget_exhausted || !outcome_.axial_converged) return outcome_;
    const double tight = kTightShare * settings_.direction_tolerance;
    // At a fixed curvature: the pivot of the first pass would move it with the angle.
    const int pass = std::max(2, outcome_.passes_run);
    curvature_ = outcome_.last.curvature;
    const double start_angle = outcome_.last_angle;
    double best_angle = start_angle;
    double best_difference = std::abs(ratio_difference());
    const double start_misaligned = misalignment();
    if (!std::isfinite(best_difference) || !std::isfinite(start_misaligned)) return outcome_;
    auto at = [&](double angle, double& misaligned) {
        axial_step(pass, angle);
        if (outcome_.budget_exhausted || !outcome_.axial_converged) return false;
        misaligned = misalignment();
        const double difference = std::abs(ratio_difference());
        if (!std::isfinite(misaligned) || !std::isfinite(difference)) return false;
        if (difference < best_difference) {
            best_difference = difference;
            best_angle = angle;
        }
        return true;
    };

    bool bracketed = false;
    double low = start_angle; // misalignment of the sign of the start
    double high = start_angle;
    double swing = kFirstSwing;
    for (int k = 0; k < 2 * kCloseSwings && best_difference >= tight && !bracketed; ++k) {
        const double angle = start_angle + (k % 2 == 0 ? swing : -swing);
        if (k % 2 == 1) swing *= 2.0;
        if (std::abs(angle - start_angle) > kFarthestSwing) break;
        double misaligned = 0.0;
        if (!at(angle, misaligned)) {
            if (outcome_.budget_exhausted) break;
            continue;
        }
        if ((misaligned < 0.0) != (start_misaligned < 0.0)) {
            high = angle;
            bracketed = true;
        }
    }
    for (int i = 0; bracketed && i < kRefinementHalvings && best_difference >= tight; ++i) {
        if (std::abs(high - low) <= kNarrowestBracket) break;
        const double angle = 0.5 * (low + high);
        double misaligned = 0.0;
        if (!at(angle, misaligned)) break;
        ((misaligned < 0.0) == (start_misaligned < 0.0) ? low : high) = angle;
    }
    if (!outcome_.budget_exhausted && (outcome_.last_angle != best_angle || !outcome_.axial_converged)) {
        axial_step(pass, best_angle);
    }
    if (outcome_.budget_exhausted) return outcome_;
    outcome_.direction_converged =
        outcome_.axial_converged && std::abs(ratio_difference()) < settings_.direction_tolerance;
    outcome_.within_strain_limits = section_.within_strain_limits(outcome_.last);
    if (check_equilibrium(outcome_, start_, settings_, model_.modo_analisi).balanced()) return outcome_;
    // Turned onto the load, the moment on the target's axis may leave its band: the curvature is
    // closed on it again, each pass now following this direction tightly (bounded as any
    // refinement of the curvature).
    follow_ = true;
    held_angle_ = outcome_.last_angle;
    has_held_angle_ = true;
    pass_outcomes_.push_back(pass_outcome());
    refine_curvature();
    outcome_.within_strain_limits = section_.within_strain_limits(outcome_.last);
    return outcome_;
}

// rho - rho*: the moment ratio M1/M2 (M2/M1 for a load along y alone) against the load's.
double Search::ratio_difference() const {
    const double ratio = start_.ex != 0.0 ? outcome_.m1 / outcome_.m2 : outcome_.m2 / outcome_.m1;
    return ratio - start_.target_ratio;
}

// Twelve directions of up to 31 steps that swing the axis about the start angle with a growing
// amplitude until the moment ratio matches the load's.
bool Search::search_directions(int pass) {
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
