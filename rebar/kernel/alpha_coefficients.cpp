#include "rebar/kernel/alpha_coefficients.h"

#include "rebar/kernel/shown_value.h"

#include <algorithm>

namespace tenacor::rebar::calculation {

namespace {
constexpr double alphaLowest = 0.7;
constexpr double alphaHighest = 1.0;
constexpr double alpha235Lowest = 0.7;
} // namespace

double c_d(double s, double phi, double c) {
    // Half the clear spacing between the bars, a = s - phi, not half the centre spacing.
    return std::min((s - phi) / 2, c);
}

double clippedAlpha(double alpha) {
    double shown = shown2(alpha);
    if (shown < alphaLowest) shown = alphaLowest;
    if (shown > alphaHighest) shown = alphaHighest;
    return shown;
}

double alpha2(double c_d, double phi) {
    return clippedAlpha(1 - 0.15 * (c_d - phi) / phi);
}

double alpha5(double p) {
    return clippedAlpha(1 - 0.04 * p);
}

BondAlphas tableAlphas(bool compression, double alpha1, double c_d, double phi, double alpha3, double p) {
    if (compression) return {1, 1, 1, 1};
    return {shown2(alpha1), alpha2(c_d, phi), shown2(alpha3), alpha5(p)};
}

double alpha2_alpha3_alpha5(double alpha2, double alpha3, double alpha5) {
    return std::max(alpha2 * alpha3 * alpha5, alpha235Lowest);
}

} // namespace tenacor::rebar::calculation
