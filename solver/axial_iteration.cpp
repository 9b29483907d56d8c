// The axial iteration: at a fixed axis angle, move the neutral axis parallel to itself until the
// axial resultant equals N.
#include "fixed_format.h"
#include "search_state.h"

#include <cmath>
#include <numbers>

namespace solver {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kBracketTrials = 10;
constexpr int kAxialSteps = 220;
constexpr int kFullChordSteps = 20;
// Chord steps after which a fixed-curvature iteration that has not converged asks the admissible
// offsets whether a balanced plane exists at all (see below).
constexpr int kEarlyWindowCheck = 5;
// Trials of the bracketed solve inside the admissible offsets; it halves the bracket at worst
// every other trial, far below the force tolerance long before this.
constexpr int kWindowTrials = 60;

// Damping of the chord steps of the axial iteration: full steps first, then a tenth, then 1/500.
double damping(int step) {
    if (step <= 20) return 1.0;
    if (step <= 80) return 10.0;
    return 500.0;
}

// Offsets with a negative and with a positive residual of the axial iteration.
struct Bracket {
    double negativeOffset = 0.0;
    double negativeResidual = 0.0;
    double positiveOffset = 0.0;
    double positiveResidual = 0.0;
    bool hasNegative = false;
    bool hasPositive = false;

    [[nodiscard]] bool complete() const { return hasNegative && hasPositive; }
    [[nodiscard]] double middle() const { return 0.5 * (negativeOffset + positiveOffset); }
    // Before the halving starts each side keeps its smallest residual; while halving, the new
    // point replaces the end of its own sign.
    void add(double offset, double residual, bool halving) {
        if (residual < 0.0 && (halving || !hasNegative || -residual < -negativeResidual)) {
            negativeOffset = offset;
            negativeResidual = residual;
            hasNegative = true;
        } else if (residual > 0.0 && (halving || !hasPositive || residual < positiveResidual)) {
            positiveOffset = offset;
            positiveResidual = residual;
            hasPositive = true;
        }
    }
};

bool between(double value, double a, double b) {
    return (a <= value && value <= b) || (b <= value && value <= a);
}

} // namespace

// A line of "DOM.out": the residual of a step and that of the first trial of its search [N].
void Search::traceResidual(double residual, double first) {
    if (!finiteValues({residual, first})) {
        streams_.unwritable = true;
        return;
    }
    streams_.dom << fixedField(residual, 12, 6) << fixedField(first, 12, 6) << "\r\n";
}

// At a fixed curvature the axial resultant grows steadily with the offset only while no fibre has
// passed its ultimate strain; beyond, ruptured steel and crushed concrete carry nothing and the
// chord steps can run off where the residual no longer changes. Inside the admissible offsets the
// two ends bracket the equilibrium when there is one, and a regula falsi that halves the stale end
// (Illinois) closes on it. When both ends give a residual of one sign, no plane of this angle and
// curvature balances N.
bool Search::solveInAdmissibleWindow(double slope, double side, const TrialAxis& unitAxis,
                                     const WindowEnds* knownEnds) {
    const AdmissibleOffsets range = section_.admissibleOffsets(unitAxis, side, curvature_);
    if (!range.exists) return false;
    const double n = model_.axialForce;
    auto trial = [&](double offset) {
        outcome_.last = section_.evaluate(direzione_asse(slope, offset), side, false, curvature_);
        carriedOffset_ = offset;
        return outcome_.last.axial - n;
    };
    const double tolerance = axialTolerance_;
    double low = range.tensile;
    double high = range.compressive;
    double lowResidual = 0.0;
    double highResidual = 0.0;
    if (knownEnds != nullptr) {
        // The ends were evaluated at this angle and curvature already, and bracket N.
        lowResidual = knownEnds->lowResidual;
        highResidual = knownEnds->highResidual;
    } else {
        lowResidual = trial(low);
        if (std::abs(lowResidual) < tolerance) return true;
        highResidual = trial(high);
        if (std::abs(highResidual) < tolerance) return true;
    }
    if (!(lowResidual < 0.0 && highResidual > 0.0)) return false;
    int staleSide = 0; // -1 the low end was kept last time, +1 the high end
    for (int i = 0; i < kWindowTrials; ++i) {
        const double offset = high - highResidual * (high - low) / (highResidual - lowResidual);
        const double residual = trial(offset);
        if (std::abs(residual) < tolerance) return true;
        traceResidual(residual, lowResidual);
        if (residual < 0.0) {
            low = offset;
            lowResidual = residual;
            if (staleSide == 1) highResidual *= 0.5;
            staleSide = 1;
        } else {
            high = offset;
            highResidual = residual;
            if (staleSide == -1) lowResidual *= 0.5;
            staleSide = -1;
        }
    }
    return false;
}

// Whether the two ends of the admissible offsets leave no balanced plane between them: both
// residuals of one sign and neither within the tolerance. The end trials are those with which the
// bracketed solve starts, so a step that gives up here ends on the very trial (the compressive
// end) that the solve would have ended on, and an end that balances N ends the step on it as the
// solve would; when the ends bracket N, the carried offset is put back, the step goes on as before
// and the solve, if it comes to it, starts from the residuals kept here.
Search::WindowVerdict Search::windowVerdict(double slope, double side, const TrialAxis& unitAxis,
                                            WindowEnds& ends) {
    const AdmissibleOffsets range = section_.admissibleOffsets(unitAxis, side, curvature_);
    if (!range.exists) return WindowVerdict::unknown;
    const double n = model_.axialForce;
    auto trial = [&](double offset) {
        outcome_.last = section_.evaluate(direzione_asse(slope, offset), side, false, curvature_);
        carriedOffset_ = offset;
        return outcome_.last.axial - n;
    };
    const double keptOffset = carriedOffset_;
    const double lowResidual = trial(range.tensile);
    if (std::abs(lowResidual) < axialTolerance_) return WindowVerdict::balancedEnd;
    const double highResidual = trial(range.compressive);
    if (std::abs(highResidual) < axialTolerance_) return WindowVerdict::balancedEnd;
    if (lowResidual < 0.0 && highResidual > 0.0) {
        ends = {lowResidual, highResidual};
        carriedOffset_ = keptOffset;
        return WindowVerdict::brackets;
    }
    return WindowVerdict::noBalance;
}

// One step of a direction: the axial iteration at a fixed axis angle, then the moments.
void Search::axialStep(int pass, double angle) {
    if (section_.trialCount() >= settings_.trialBudget) outcome_.budgetExhausted = true;
    if (outcome_.budgetExhausted) return;
    const double slope = std::tan(angle / kDegrees);
    const double n = model_.axialForce;
    const bool pivot = pass == 1;
    const double side = sideSign(slope, {start_.centroidX, start_.centroidY}, load_, n);
    const double a = start_.planeA;
    const double b = start_.planeB;
    const double denominator = std::abs(slope) <= 1.0 ? a : b;
    auto trial = [&](double offset) {
        outcome_.last = section_.evaluate(direzione_asse(slope, offset), side, pivot, curvature_);
        outcome_.lastAngle = angle;
        return outcome_.last.axial - n;
    };

    // Secant slope of the residual against the offset, from the axis through the most compressed
    // point to axes near the most tensioned steel point.
    const double startOffset = -(a * start_.mostCompressed.x + b * start_.mostCompressed.y) / denominator;
    const double r0 = trial(startOffset);
    const double tensionedOffset = -(a * start_.mostTensioned.x + b * start_.mostTensioned.y) / denominator;
    double bracketOffset = startOffset;
    double r1 = r0;
    for (int j = 1; j <= kBracketTrials; ++j) {
        bracketOffset = (1.0 + 0.1 * (j - 1)) * tensionedOffset;
        r1 = trial(bracketOffset);
        if (r1 != r0) break;
    }
    const double secant = (r1 - r0) / (bracketOffset - startOffset);

    double residual = r1;
    bool converged = false;
    const TrialAxis unitAxis = direzione_asse(slope, 0.0);
    if (!(secant != 0.0 && std::isfinite(secant))) {
        // A zero or undefined secant gives no chord step to take (all the bracket trials lay where
        // nothing carries stress); at a fixed curvature the admissible offsets still bracket.
        if (!pivot && section_.admissibleOffsets(unitAxis, side, curvature_).exists) {
            converged = solveInAdmissibleWindow(slope, side, unitAxis);
            outcome_.lastAngle = angle;
            residual = outcome_.last.axial - n;
        }
    } else {
        // The residual grows with the offset, so the offsets seen with a negative and with a
        // positive residual bracket the equilibrium. Full chord steps come first; a chord that has
        // not converged in 20 steps halves that bracket instead of crawling on with damped steps.
        Bracket bracket;
        WindowEnds windowEnds;
        bool windowBrackets = false;
        for (int t = 1; t <= kAxialSteps; ++t) {
            // At a fixed curvature the residual grows steadily between the admissible offsets, so
            // when their two ends lie on one side of N no plane of this angle balances it within the
            // strain limits: the chord steps up to the 20th and the bracketed solve after them could
            // only end on the compressive end unbalanced, and the step ends there at once.
            if (t == kEarlyWindowCheck + 1 && !pivot) {
                const WindowVerdict verdict = windowVerdict(slope, side, unitAxis, windowEnds);
                if (verdict == WindowVerdict::balancedEnd || verdict == WindowVerdict::noBalance) {
                    converged = verdict == WindowVerdict::balancedEnd;
                    outcome_.lastAngle = angle;
                    residual = outcome_.last.axial - n;
                    break;
                }
                windowBrackets = verdict == WindowVerdict::brackets;
            }
            if (t == kFullChordSteps + 1 && !pivot) {
                // The halving needs a bracket of admissible planes: an end past the rupture of a
                // fibre brackets a jump of the residual, not the equilibrium.
                const AdmissibleOffsets range = section_.admissibleOffsets(unitAxis, side, curvature_);
                const bool soundBracket =
                    bracket.complete() &&
                    (!range.exists || (between(bracket.negativeOffset, range.tensile, range.compressive) &&
                                       between(bracket.positiveOffset, range.tensile, range.compressive)));
                if (!soundBracket && range.exists) {
                    converged = solveInAdmissibleWindow(slope, side, unitAxis,
                                                        windowBrackets ? &windowEnds : nullptr);
                    outcome_.lastAngle = angle;
                    residual = outcome_.last.axial - n;
                    break;
                }
            }
            residual = trial(carriedOffset_);
            if (std::abs(residual) < axialTolerance_) {
                converged = true;
                break;
            }
            const bool bisecting = t > kFullChordSteps && bracket.complete();
            bracket.add(carriedOffset_, residual, bisecting);
            if (t > kFullChordSteps && bracket.complete()) {
                carriedOffset_ = bracket.middle();
            } else {
                carriedOffset_ -= residual / (secant * damping(t));
            }
            traceResidual(residual, r0);
        }
    }
    // At a fixed curvature the chord steps may close on a plane past the crushing of the concrete
    // or the rupture of the steel, where fibres carry nothing; the balanced plane of the section is
    // then inside the admissible offsets, if anywhere.
    if (converged && !pivot && !section_.withinStrainLimits(outcome_.last) &&
        section_.admissibleOffsets(unitAxis, side, curvature_).exists) {
        converged = solveInAdmissibleWindow(slope, side, unitAxis);
        outcome_.lastAngle = angle;
        residual = outcome_.last.axial - n;
    }
    outcome_.residual = residual;
    outcome_.axialConverged = converged;
    const TrialResult& t = outcome_.last;
    outcome_.m1 = t.momentX - geometry_.yc * t.axial;
    outcome_.m2 = t.momentY - geometry_.xc * t.axial;
}

} // namespace solver
