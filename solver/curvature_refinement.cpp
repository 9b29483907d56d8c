// Mode 2 after the 200 passes: close the curvature on the target moment when the passes left no
// state in the moment band.
#include "equilibrium_check.h"
#include "output_files.h"
#include "search_state.h"

#include <cmath>

namespace solver {
namespace {

// Passes after the 200. A regula falsi on the moment closes on the 1 % band in a handful; a
// descent by halvings from the last curvature above the target reaches 1/4096 of it in twelve.
constexpr int kRefinementPasses = 40;
// At small curvatures the axial force changes little with the offset of the axis, and the whole
// force tolerance spans an offset that moves the moment by several percent: the refinement
// balances N a hundred times finer, so that the moment is a function of the curvature.
constexpr double kRefinedAxialTolerance = 0.01;
// Growth of the curvature when the end taken for "above" turns out short of the target.
constexpr double kClimb = 1.25;

// The excess of a moment over the target, in magnitude [Nmm].
double excess(double moment, double target) {
    return std::abs(moment) - std::abs(target);
}

} // namespace

PassOutcome Search::passAt(double curvature) {
    curvature_ = curvature;
    outerPass(outcome_.passesRun + 1);
    ++outcome_.refinementPasses;
    return passOutcome();
}

// The curvature steps of chi_1/200 cannot reach a moment this small (under a compressive N the
// moment climbs steeply from nil curvature), or the last step past the target overshot the band.
// From the smallest curvature whose balanced state lay above the band (taken again at the finer
// axial tolerance, and raised while it falls short) the curvature steps down until the moment
// falls below the target; between the two a regula falsi on the moment that halves the end kept
// twice (Illinois) closes on the band. A curvature without a balanced plane in the closing ends
// the refinement.
void Search::refineCurvature() {
    const double target = outcome_.selectedTarget;
    const double tolerance = settings_.forceTolerance;
    bool hasHigh = false;
    double high = 0.0;
    for (const PassOutcome& p : passOutcomes_) {
        if (p.balanced && placeMoment(p.moment, target, tolerance) == MomentPlace::above &&
            (!hasHigh || p.curvature < high)) {
            hasHigh = true;
            high = p.curvature;
        }
    }
    if (!hasHigh) return; // nothing balanced above the target: no band to close on
    bool hasLow = false;
    double low = 0.0;
    for (const PassOutcome& p : passOutcomes_) {
        if (p.balanced && placeMoment(p.moment, target, tolerance) == MomentPlace::below &&
            p.curvature < high && (!hasLow || p.curvature > low)) {
            hasLow = true;
            low = p.curvature;
        }
    }

    streams_.console << freeFormatLine("AFFINAMENTO DELLA CURVATURA SUL MOMENTO OBIETTIVO");
    axialTolerance_ = kRefinedAxialTolerance * settings_.forceTolerance;
    int passesLeft = kRefinementPasses;
    // One pass at a curvature: its place against the band, or none when nothing balanced.
    auto placeAt = [&](double curvature, double& momentExcess) {
        --passesLeft;
        const PassOutcome p = passAt(curvature);
        momentExcess = excess(p.moment, target);
        if (outcome_.budgetExhausted || !p.balanced) return MomentPlace::wrongSign;
        return placeMoment(p.moment, target, tolerance);
    };

    // The ends again, at the finer tolerance.
    double highExcess = 0.0;
    MomentPlace place = placeAt(high, highExcess);
    while (place == MomentPlace::below && passesLeft > 0) {
        hasLow = true;
        low = high;
        high *= kClimb;
        place = placeAt(high, highExcess);
    }
    if (place != MomentPlace::above) return; // in the band, or no balanced plane
    // Down from the end above, in steps that double while the moment stays above and halve on a
    // curvature without a balanced plane (at small curvatures a steel-only plane may not turn).
    double step = hasLow ? high - low : 0.25 * high;
    double lowExcess = 0.0;
    place = MomentPlace::above;
    while (passesLeft > 0) {
        low = step < high ? high - step : 0.5 * high;
        place = placeAt(low, lowExcess);
        if (place == MomentPlace::below || place == MomentPlace::within) break;
        if (place == MomentPlace::above) {
            high = low;
            highExcess = lowExcess;
            step *= 2.0;
        } else {
            step *= 0.5;
        }
    }
    if (place != MomentPlace::below) return;

    int kept = 0; // +1 the high end was kept by the last pass, -1 the low end
    while (passesLeft > 0) {
        double next = high - highExcess * (high - low) / (highExcess - lowExcess);
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        double nextExcess = 0.0;
        place = placeAt(next, nextExcess);
        if (place == MomentPlace::within || place == MomentPlace::wrongSign) return;
        if (place == MomentPlace::above) {
            high = next;
            highExcess = nextExcess;
            if (kept == 1) lowExcess *= 0.5;
            kept = 1;
        } else {
            low = next;
            lowExcess = nextExcess;
            if (kept == -1) highExcess *= 0.5;
            kept = -1;
        }
    }
}

} // namespace solver
