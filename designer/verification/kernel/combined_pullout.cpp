/*
 * Computes the pull-out resistance of a bonded anchor group as a basic resistance times factors
 * for area, edge, reinforcement, eccentricity, group effect and concrete class. combinedPullOut
 * first rejects unusable inputs, then runs the small formula functions, passing their results
 * through carried before later steps use them. The edge, reinforcement and eccentricity factors
 * are the concrete cone's own functions, fed here with the pull-out distances.
 */
#include "designer/verification/kernel/combined_pullout.h"

#include "designer/verification/kernel/shown_value.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenacor::designer::verification {

namespace {
constexpr double k_cracked = 2.3;
constexpr double k_nonCracked = 3.2;
constexpr double N_per_kN = 1000;
} // namespace

double N0_Rk_p(double d, double h_ef, double tau_Rk) {
    return std::numbers::pi * d * h_ef * tau_Rk / N_per_kN;
}

double k_g_Np(ConcreteState state) {
    return state == ConcreteState::Cracked ? k_cracked : k_nonCracked;
}

double tau_Rk_c(ConcreteState state, double h_ef, double f_ck_cube, double d) {
    return k_g_Np(state) * std::sqrt(h_ef * f_ck_cube) / d;
}

// A single anchor has root 1 and so factor 1. Four anchors with tau_Rk a quarter of tau_Rk_c give
// 2 - 1 * 0.125 = 1.875; when tau_Rk exceeds tau_Rk_c the lower bound of 1 takes over.
double psi0_g_Np(int n, double tau_Rk, double tau_Rk_c) {
    const double root = std::sqrt(static_cast<double>(n));
    return std::max(root - (root - 1) * std::pow(tau_Rk / tau_Rk_c, 1.5), 1.0);
}

double psi_g_Np(double psi0_g_Np, double s, double s_cr_Np) {
    return std::max(psi0_g_Np - std::sqrt(s / s_cr_Np) * (psi0_g_Np - 1), 1.0);
}

double s_group(double s1, double s2, double s_cr_Np) {
    if (s1 != 0 && s2 != 0) return (s1 + s2) / 2;
    if (s1 != 0) return s1;
    if (s2 != 0) return s2;
    // With s equal to s_cr_Np, psi_g_Np works out as 1, so the group factor drops out.
    return s_cr_Np;
}

Computed<CombinedValues> combinedPullOut(const CombinedInput& in) {
    // These checks must precede the calculation, which dereferences the optionals and divides by
    // the distances, d and gamma_Mp.
    if (!in.state) return missing("condizione cls / concrete state");
    if (auto error = requirePositive(in.tau_Rk, "tau_Rk")) return *error;
    const auto s_crSize = characteristicDistance(in.s_cr_Np, "s_cr,Np");
    if (!s_crSize.ok()) return s_crSize.error();
    const auto c_crSize = characteristicDistance(in.c_cr_Np, "c_cr,Np");
    if (!c_crSize.ok()) return c_crSize.error();
    if (auto error = requirePositive(in.psi_c, "psi_c")) return *error;
    if (auto error = requirePositive(in.gamma_Mp, "gamma_Mp")) return *error;
    if (!(in.d > 0)) return notPositive("d");
    if (!(in.h_ef > 0)) return notPositive("h_ef");
    const double s_cr = s_crSize.value();
    const double c_cr = c_crSize.value();

    CombinedValues v;
    v.N0_Rk_p = carried(N0_Rk_p(in.d, in.h_ef, *in.tau_Rk));
    v.A_p_N = carried(in.A_p_N / mm2PerCm2);
    v.A0_p_N = carried(s_cr * s_cr / mm2PerCm2);
    v.areaRatio = areaRatio(v.A_p_N, v.A0_p_N);
    // Without an edge c equals c_cr, which gives 0.7 + 0.3 = 1.
    v.psi_s_Np = carried(psi_s_N(in.c_nearest.value_or(c_cr), c_cr));
    v.psi_re_Np = carried(psi_re_N(in.h_ef, in.denseReinforcement));
    v.psi_ec_Np1 = carried(psi_ec_N(in.e_N1, s_cr));
    v.psi_ec_Np2 = carried(psi_ec_N(in.e_N2, s_cr));
    // n is raised to at least 1: with 0 the formula would leave (tau_Rk / tau_Rk_c)^1.5, which can
    // exceed 1.
    v.psi0_g_Np =
        carried(psi0_g_Np(std::max(in.n, 1), *in.tau_Rk, tau_Rk_c(*in.state, in.h_ef, in.f_ck_cube, in.d)));
    v.psi_g_Np = carried(psi_g_Np(v.psi0_g_Np, s_group(in.s1, in.s2, s_cr), s_cr));
    v.N_Rk_p = carried(v.N0_Rk_p * v.areaRatio * v.psi_s_Np * v.psi_re_Np * v.psi_ec_Np1 * v.psi_g_Np *
                       v.psi_ec_Np2 * *in.psi_c);
    v.N_Rd_p = carried(v.N_Rk_p / *in.gamma_Mp);
    return v;
}

// A resistance of 0 comes back as a failure, not as 0 kN.
Computed<double> N_Rd_p(std::optional<double> N_Rk_p, std::optional<double> gamma_Mp) {
    if (auto error = requirePositive(N_Rk_p, "N_Rk,p")) return *error;
    if (auto error = requirePositive(gamma_Mp, "gamma_Mp")) return *error;
    return carried(*N_Rk_p / *gamma_Mp);
}

} // namespace tenacor::designer::verification
