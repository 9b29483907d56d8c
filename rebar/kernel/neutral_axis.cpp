/*
 * Solves a cubic equilibrium equation for the depth of the compression zone in two independent
 * ways. Both solvers reject unusable dimensions, reduce the problem once to the coefficients of
 * the cubic, and evaluate only those from then on. One takes Newton steps and refines the point
 * where they settle; the other samples the whole height and bisects wherever the sign changes. No
 * state is kept between calls.
 */
#include "rebar/kernel/neutral_axis.h"

#include <algorithm>
#include <cmath>

namespace tenacor::rebar::calculation {

namespace {

constexpr double n = 15;            // modular ratio
// Serves twice: as the stopping distance between iterates and as the half-width of the bracket
// searched around their midpoint.
constexpr double xTolerance = 0.05; // mm
constexpr int maxSteps = 99;
constexpr double rootPrecision = 1e-9; // mm

struct Coefficients {
    double c, K1, K0;
};

Coefficients coefficients(const NeutralAxisProblem& p) {
    // For w = 1000 this is 6 * 15 / 1000 = 0.09.
    const double k = 6 * n / p.w;
    return {p.c, k * (p.A1 * (p.d1 + p.c) + p.A2 * (p.d2 + p.c)),
            k * (p.A1 * p.d1 * (p.d1 + p.c) + p.A2 * p.d2 * (p.d2 + p.c))};
}

double f(const Coefficients& k, double x) {
    return x * x * x + 3 * k.c * x * x + k.K1 * x - k.K0;
}
double fPrime(const Coefficients& k, double x) {
    return 3 * x * x + 6 * k.c * x + k.K1;
}

} // namespace

double neutralAxisEquation(const NeutralAxisProblem& problem, double x) {
    return f(coefficients(problem), x);
}

std::optional<double> neutralAxisDepth(const NeutralAxisProblem& problem) {
    // The negated comparisons also reject NaN, and a positive h keeps the bounds of the later
    // clamps in order.
    if (!(problem.w > 0) || !(problem.h > 0)) return std::nullopt;
    const Coefficients k = coefficients(problem);
    if (!std::isfinite(k.K1) || !std::isfinite(k.K0)) return std::nullopt;
    double x = std::clamp(problem.d1, 0.0, problem.h);
    for (int step = 0; step < maxSteps; ++step) {
        const double slope = fPrime(k, x);
        if (slope == 0 || !std::isfinite(slope)) return std::nullopt;
        const double next = std::clamp(x - f(k, x) / slope, 0.0, problem.h);
        if (!std::isfinite(next)) return std::nullopt;
        if (std::fabs(next - x) < xTolerance) {
            const double depth = (x + next) / 2;
            // An iterate held at an edge settles there without a root: the force finds no neutral
            // axis within the section. A root lies within the tolerance of the result.
            const double below = std::max(depth - xTolerance, 0.0);
            const double above = std::min(depth + xTolerance, problem.h);
            double lo = below, hi = above, fLo = f(k, below);
            if (fLo * f(k, above) > 0) return std::nullopt;
            // The root itself, not a point near it: bisection within the bracket.
            for (int halving = 0; halving < 80 && hi - lo > rootPrecision; ++halving) {
                const double mid = (lo + hi) / 2;
                const double fMid = f(k, mid);
                if (fLo * fMid <= 0) {
                    hi = mid;
                } else {
                    lo = mid;
                    fLo = fMid;
                }
            }
            const double root = (lo + hi) / 2;
            if (!(root > 0)) return std::nullopt;
            return root;
        }
        x = next;
    }
    return std::nullopt;
}

std::vector<double> neutralAxisRoots(const NeutralAxisProblem& problem) {
    std::vector<double> roots;
    if (!(problem.w > 0) || !(problem.h > 0)) return roots;
    const Coefficients k = coefficients(problem);
    if (!std::isfinite(k.K1) || !std::isfinite(k.K0)) return roots;
    constexpr int intervals = 600;
    constexpr double rootTolerance = 1e-6; // mm
    const double step = problem.h / intervals;
    double a = 0, fa = f(k, a);
    for (int i = 1; i <= intervals; ++i) {
        // The last sample is h itself, so rounding in i * step cannot move the end of the scan.
        const double b = i == intervals ? problem.h : i * step;
        const double fb = f(k, b);
        // A zero on a sample is recorded only as the left end of an interval, so neighbouring
        // intervals do not report it twice; depth 0 is left out.
        if (fa == 0) {
            if (a > 0) roots.push_back(a);
        } else if (fa * fb < 0) {
            // With h = 300 an interval is 0.5 mm, and 19 halvings bring it below the tolerance.
            double lo = a, hi = b, flo = fa;
            while (hi - lo > rootTolerance) {
                const double mid = (lo + hi) / 2;
                const double fmid = f(k, mid);
                if (flo * fmid <= 0) {
                    hi = mid;
                } else {
                    lo = mid;
                    flo = fmid;
                }
            }
            roots.push_back((lo + hi) / 2);
        }
        a = b;
        fa = fb;
    }
    // The last sample is never a left end, so a root exactly at h is added here.
    if (fa == 0) roots.push_back(a);
    return roots;
}

} // namespace tenacor::rebar::calculation
