// The direction search of modes 1 and 2: turn the neutral axis until the resultant moment points
// along the load eccentricity.
#include "equilibrium_check.h"
#include "search_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solver {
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
bool Search::directionSearch(int pass) {
    if (!follow_) return searchDirections(pass);
    bool found = false;
    if (pass >= 2 && hasHeldAngle_) found = followDirection(pass, heldAngle_);
    if (!found && !outcome_.budgetExhausted) {
        found = searchDirections(pass);
        const bool firstShort = pass == 1 && model_.modo_analisi == 2 &&
                                std::abs(selectedMoment()) < std::abs(outcome_.selectedTarget);
        // Mode 1 gives the resisting moment in the load's direction: a loose direction would give
        // that of another direction, larger or smaller.
        const bool resisting = model_.modo_analisi == 1;
        if (found && (pass >= 2 || firstShort || resisting))
            found = tightenDirection(pass, outcome_.lastAngle);
    }
    if (found) {
        heldAngle_ = outcome_.lastAngle;
        hasHeldAngle_ = true;
    }
    return found;
}

// Tightens a direction found within the tolerance; when the tightening fails, the state at the
// angle found is evaluated again (the axial iteration starts from another offset, so it is checked
// once more).
bool Search::tightenDirection(int pass, double looseAngle) {
    if (followDirection(pass, looseAngle)) return true;
    if (outcome_.budgetExhausted) return false;
    axialStep(pass, looseAngle);
    return !outcome_.budgetExhausted && outcome_.axialConverged &&
           std::abs(ratioDifference()) < settings_.directionTolerance;
}

bool Search::followDirection(int pass, double startAngle) {
    const double tight = kTightShare * settings_.directionTolerance;
    int anglesLeft = kFollowAngles;
    double bestAngle = startAngle;
    double bestDifference = std::numeric_limits<double>::infinity();
    bool hasPrevious = false;
    double previousAngle = 0.0;
    double previousMisaligned = 0.0;
    // One angle: false when its plane does not balance N.
    auto at = [&](double angle, double& misaligned) {
        --anglesLeft;
        axialStep(pass, angle);
        if (outcome_.budgetExhausted || !outcome_.axialConverged) return false;
        misaligned = misalignment();
        const double difference = std::abs(ratioDifference());
        if (!std::isfinite(misaligned) || !std::isfinite(difference)) return false;
        if (hasPrevious && angle != previousAngle) {
            const double rate = (misaligned - previousMisaligned) / (angle - previousAngle);
            if (std::isfinite(rate) && rate != 0.0) heldRate_ = rate;
        }
        hasPrevious = true;
        previousAngle = angle;
        previousMisaligned = misaligned;
        if (difference < bestDifference) {
            bestDifference = difference;
            bestAngle = angle;
        }
        return true;
    };
    auto met = [&] { return std::abs(ratioDifference()) < tight; };
    // Out of angles, or the moment jumps (a fibre reaching its limit between two angles): the
    // closest angle seen serves when it meets the direction tolerance itself.
    auto settle = [&] {
        if (outcome_.budgetExhausted || !(bestDifference < settings_.directionTolerance)) return false;
        if (outcome_.lastAngle != bestAngle || !outcome_.axialConverged) {
            axialStep(pass, bestAngle);
            if (outcome_.budgetExhausted || !outcome_.axialConverged) return false;
        }
        return std::abs(ratioDifference()) < settings_.directionTolerance;
    };

    double a = startAngle;
    double ga = 0.0;
    if (!at(a, ga)) return false;
    if (met()) return true;
    double firstSwing = heldRate_ != 0.0 ? std::clamp(-ga / heldRate_, -kLongestSwing, kLongestSwing) : 0.0;
    if (!(std::abs(firstSwing) > kNarrowestBracket)) firstSwing = kFirstSwing;
    double b = a + firstSwing;
    double gb = 0.0;
    if (!at(b, gb)) return settle();
    if (met()) return true;
    while ((ga < 0.0) == (gb < 0.0)) {
        if (anglesLeft <= 0) return settle();
        double swing = gb != ga ? -gb * (b - a) / (gb - ga) : b - a;
        swing = std::clamp(swing, -kLongestSwing, kLongestSwing);
        const double next = b + swing;
        if (std::abs(next - startAngle) > kFarthestSwing) return settle();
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
    while (anglesLeft > 0 && std::abs(high - low) > kNarrowestBracket) {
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
SearchOutcome Search::closeFinalDirection() {
    constexpr int kCloseSwings = 12;
    constexpr int kRefinementHalvings = 40;
    if (outcome_.budgetExhausted || !outcome_.axialConverged) return outcome_;
    const double tight = kTightShare * settings_.directionTolerance;
    // At a fixed curvature: the pivot of the first pass would move it with the angle.
    const int pass = std::max(2, outcome_.passesRun);
    curvature_ = outcome_.last.curvature;
    const double startAngle = outcome_.lastAngle;
    double bestAngle = startAngle;
    double bestDifference = std::abs(ratioDifference());
    const double startMisaligned = misalignment();
    if (!std::isfinite(bestDifference) || !std::isfinite(startMisaligned)) return outcome_;
    auto at = [&](double angle, double& misaligned) {
        axialStep(pass, angle);
        if (outcome_.budgetExhausted || !outcome_.axialConverged) return false;
        misaligned = misalignment();
        const double difference = std::abs(ratioDifference());
        if (!std::isfinite(misaligned) || !std::isfinite(difference)) return false;
        if (difference < bestDifference) {
            bestDifference = difference;
            bestAngle = angle;
        }
        return true;
    };

    bool bracketed = false;
    double low = startAngle; // misalignment of the sign of the start
    double high = startAngle;
    double swing = kFirstSwing;
    for (int k = 0; k < 2 * kCloseSwings && bestDifference >= tight && !bracketed; ++k) {
        const double angle = startAngle + (k % 2 == 0 ? swing : -swing);
        if (k % 2 == 1) swing *= 2.0;
        if (std::abs(angle - startAngle) > kFarthestSwing) break;
        double misaligned = 0.0;
        if (!at(angle, misaligned)) {
            if (outcome_.budgetExhausted) break;
            continue;
        }
        if ((misaligned < 0.0) != (startMisaligned < 0.0)) {
            high = angle;
            bracketed = true;
        }
    }
    for (int i = 0; bracketed && i < kRefinementHalvings && bestDifference >= tight; ++i) {
        if (std::abs(high - low) <= kNarrowestBracket) break;
        const double angle = 0.5 * (low + high);
        double misaligned = 0.0;
        if (!at(angle, misaligned)) break;
        ((misaligned < 0.0) == (startMisaligned < 0.0) ? low : high) = angle;
    }
    if (!outcome_.budgetExhausted && (outcome_.lastAngle != bestAngle || !outcome_.axialConverged)) {
        axialStep(pass, bestAngle);
    }
    if (outcome_.budgetExhausted) return outcome_;
    outcome_.directionConverged =
        outcome_.axialConverged && std::abs(ratioDifference()) < settings_.directionTolerance;
    outcome_.withinStrainLimits = section_.withinStrainLimits(outcome_.last);
    if (checkEquilibrium(outcome_, start_, settings_, model_.modo_analisi).balanced()) return outcome_;
    // Turned onto the load, the moment on the target's axis may leave its band: the curvature is
    // closed on it again, each pass now following this direction tightly (bounded as any
    // refinement of the curvature).
    follow_ = true;
    heldAngle_ = outcome_.lastAngle;
    hasHeldAngle_ = true;
    passOutcomes_.push_back(passOutcome());
    refineCurvature();
    outcome_.withinStrainLimits = section_.withinStrainLimits(outcome_.last);
    return outcome_;
}

// rho - rho*: the moment ratio M1/M2 (M2/M1 for a load along y alone) against the load's.
double Search::ratioDifference() const {
    const double ratio = start_.ex != 0.0 ? outcome_.m1 / outcome_.m2 : outcome_.m2 / outcome_.m1;
    return ratio - start_.targetRatio;
}

// Twelve directions of up to 31 steps that swing the axis about the start angle with a growing
// amplitude until the moment ratio matches the load's.
bool Search::searchDirections(int pass) {
    directionSteps_.clear();
    double angle = start_.startAngle;
    double bestAngle = 3.0;
    double difference = 0.0;
    for (int d = 1; d <= kDirections; ++d) {
        double stepBase = 0.0;  // the angle step is base + k, or 0.1 k when fine
        bool fineSteps = false; // directions 2, 4, ..., 10 and 12 refine around a good angle
        if (d == 1) {
            angle = start_.startAngle;
        } else if (d % 2 == 0 && d <= 10) {
            angle = bestAngle;
            fineSteps = true;
        } else if (d <= 9) {
            angle = start_.startAngle + 15.0 * ((d - 1) / 2);
            stepBase = 30.0 * ((d - 1) / 2);
        } else if (d == 11) {
            stepBase = 150.0; // continues from where direction 10 stopped
        } else {
            fineSteps = true; // direction 12 continues from where direction 11 stopped
        }
        bestAngle = 3.0;
        double bestDifference = 3.0;
        for (int k = 1; k <= kSteps; ++k) {
            axialStep(pass, angle);
            if (outcome_.budgetExhausted) return false;
            difference = ratioDifference();
            directionSteps_.push_back({angle, difference, outcome_.axialConverged});
            if (std::abs(difference) < settings_.directionTolerance) break;
            const double evaluatedAngle = angle;
            const double step = fineSteps ? 0.1 * k : stepBase + k;
            angle += (k % 2 == 1) ? -step : step;
            if (std::abs(difference) < bestDifference) {
                bestDifference = std::abs(difference);
                bestAngle = evaluatedAngle;
            }
        }
        const double ratio = difference + start_.targetRatio;
        if (std::abs(std::abs(ratio) - std::abs(start_.targetRatio)) < settings_.directionTolerance) {
            // The end-of-direction test compares magnitudes only; a ratio of the wrong sign, or one
            // taken from a plane that does not balance N, turns the moment away from the load.
            if (std::abs(difference) < settings_.directionTolerance && outcome_.axialConverged) return true;
            break;
        }
    }
    return refineDirection(pass);
}

// The swings stepped over the load's direction without landing within the tolerance, or landed
// only on planes out of axial equilibrium: halve the angle between the two balanced steps that lie
// on either side of the load's ratio, choosing the closest such pair (a pair that straddles a pole
// of the ratio, where the denominator moment vanishes, has large differences and comes last).
bool Search::refineDirection(int pass) {
    std::vector<DirectionStep> balanced;
    for (const DirectionStep& step : directionSteps_) {
        if (step.axialConverged && std::isfinite(step.difference)) balanced.push_back(step);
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
    double negativeAngle = below->angle;
    double positiveAngle = above->angle;
    for (int i = 0; i < kRefinementSteps; ++i) {
        const double angle = 0.5 * (negativeAngle + positiveAngle);
        axialStep(pass, angle);
        if (outcome_.budgetExhausted || !outcome_.axialConverged) return false;
        const double difference = ratioDifference();
        if (!std::isfinite(difference)) return false;
        if (std::abs(difference) < settings_.directionTolerance) return true;
        (difference < 0.0 ? negativeAngle : positiveAngle) = angle;
    }
    return false;
}

} // namespace solver
