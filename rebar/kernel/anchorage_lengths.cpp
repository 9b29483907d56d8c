#include "rebar/kernel/anchorage_lengths.h"

#include "rebar/kernel/alpha_coefficients.h"
#include "rebar/kernel/shown_value.h"

#include <algorithm>
#include <cmath>

namespace tenacor::rebar::calculation {

namespace {
constexpr double l_b_min_absolute = 100; // mm
constexpr double l_0_min_absolute = 200; // mm
} // namespace

double l_b_rqd(double phi, double sigma_sd, double f_bd) {
    return shown2((phi / 4) * (sigma_sd / f_bd));
}

double l_b_min(double l_b_rqd, double phi, bool compression) {
    const double tension = std::max({0.3 * l_b_rqd, 10 * phi, l_b_min_absolute});
    return compression ? std::max(tension, 0.6 * l_b_rqd) : tension;
}

double l_0_min(double alpha6, double l_b_rqd, double phi) {
    return std::max({0.3 * alpha6 * l_b_rqd, 15 * phi, l_0_min_absolute});
}

namespace {
// alpha2 alpha3 alpha5 in the order the lengths multiply them, with the floor of (8.5).
double productWithFloor(double lead, double alpha2, double alpha3, double alpha5) {
    if (alpha2 * alpha3 * alpha5 < alpha2_alpha3_alpha5(alpha2, alpha3, alpha5))
        return lead * alpha2_alpha3_alpha5(alpha2, alpha3, alpha5);
    return lead * alpha2 * alpha3 * alpha5;
}
} // namespace

double l_0(double l_b_rqd, double alpha1, double alpha2, double alpha3, double alpha5, double alpha6,
           double l_0_min) {
    return std::max(productWithFloor(l_b_rqd * alpha1, alpha2, alpha3, alpha5) * alpha6, l_0_min);
}

double l_bd(double l_b_rqd, double alpha1, double alpha2, double alpha3, double alpha4, double alpha5) {
    return productWithFloor(l_b_rqd * alpha1, alpha2, alpha3, alpha5) * alpha4;
}

double barOffset(Alignment alignment, bool topLayer, double Eh, double h, double E_a, double a) {
    switch (alignment) {
    case Alignment::top: return topLayer ? std::fabs(E_a - a) : std::fabs((Eh - E_a) - (h - a));
    case Alignment::bottom: return topLayer ? std::fabs((Eh - E_a) - (h - a)) : std::fabs(E_a - a);
    case Alignment::centred: return std::fabs((Eh / 2 - E_a) - (h / 2 - a));
    }
    return 0;
}

double l_v_lap(double c1, double l_0, double El_0, double s, double phi) {
    const double L = std::max(El_0, l_0);
    return c1 + L + (s > 4 * phi ? s - 4 * phi : 0);
}

double a_l(double z, double theta) {
    return z / (2 * std::tan(theta));
}

} // namespace tenacor::rebar::calculation
