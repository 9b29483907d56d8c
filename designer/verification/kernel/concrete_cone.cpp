/*
 * Computes the tension resistance for concrete cone and splitting failure through one shared
 * chain, coneChain. The two public entry points differ in the quantity names used in failures and
 * in the member thickness, which only splitting passes. The chain checks its inputs, then
 * multiplies a basic resistance by its factors and divides by the partial factor.
 * seismicResistance stands apart and reduces a design resistance the caller already has.
 */
#include "designer/verification/kernel/concrete_cone.h"

#include "designer/verification/kernel/shown_value.h"

#include <algorithm>
#include <cmath>

namespace tenacor::designer::verification {

namespace {
constexpr double k1_cracked = 7.2;
constexpr double k1_nonCracked = 10.1;
constexpr double N_per_kN = 1000;
} // namespace

double k1_N(ConcreteState state) {
    return state == ConcreteState::Cracked ? k1_cracked : k1_nonCracked;
}

// In cracked concrete with f_ck_cube 25 and h_ef 100 this is 7.2 * 5 * 1000 / 1000 = 36 kN.
double N0_Rk_c(ConcreteState state, double f_ck_cube, double h_ef) {
    return k1_N(state) * std::sqrt(f_ck_cube) * std::pow(h_ef, 1.5) / N_per_kN;
}

double A0_c_N(double s_cr_N) {
    return s_cr_N * s_cr_N;
}

double psi_s_N(double c, double c_cr_N) {
    return std::clamp(0.7 + 0.3 * c / c_cr_N, 0.0, 1.0);
}

double psi_re_N(double h_ef, bool denseReinforcement) {
    return denseReinforcement ? std::min(0.5 + h_ef / 200, 1.0) : 1.0;
}

// An eccentricity of 50 mm with s_cr_N 300 gives 1 / (1 + 100 / 300) = 0.75; -50 gives the same.
double psi_ec_N(double e_N, double s_cr_N) {
    return std::min(1 / (1 + 2 * std::abs(e_N) / s_cr_N), 1.0);
}

double psi_h_sp(double h, double h_min, double h_ef) {
    // The exponent must stay 2.0 / 3: the integer division 2 / 3 is 0 and would turn each power
    // into 1.
    double psi = std::max(carried(std::pow(h / h_min, 2.0 / 3)), 1.0);
    const double cap = std::pow(2 * h_ef / h_min, 2.0 / 3);
    // With h_min 300 and h_ef 120 the cap is 0.8^(2/3), about 0.86, and replaces the lower bound
    // of 1.
    if (cap < psi) psi = carried(cap);
    return psi;
}

namespace {

// The names serve only the failure messages, so that a missing value is reported under the symbol
// of the calling check. A null thickness means the cone, and psi_h_sp then keeps its default of 1.
Computed<ConeValues> coneChain(const ConeInput& in, const char* c_crName, const char* s_crName,
                               const char* gammaName, const SplittingThickness* thickness) {
    if (!in.state) return missing("condizione cls / concrete state");
    const auto c_crSize = characteristicDistance(in.c_cr, c_crName);
    if (!c_crSize.ok()) return c_crSize.error();
    const auto s_crSize = characteristicDistance(in.s_cr, s_crName);
    if (!s_crSize.ok()) return s_crSize.error();
    if (auto error = requirePositive(in.gamma_M, gammaName)) return *error;
    if (!(in.h_ef > 0)) return notPositive("h_ef");
    const double c_cr = c_crSize.value();
    const double s_cr = s_crSize.value();

    ConeValues v;
    v.N0_Rk_c = carried(N0_Rk_c(*in.state, in.f_ck_cube, in.h_ef));
    v.A_c_N = carried(in.A_c_N / mm2PerCm2);
    v.A0_c_N = carried(A0_c_N(s_cr) / mm2PerCm2);
    v.areaRatio = areaRatio(v.A_c_N, v.A0_c_N);
    // Without any edge the member is unbounded: the edge factor is 1.
    v.psi_s_N = carried(psi_s_N(in.c_nearest.value_or(c_cr), c_cr));
    v.psi_re_N = carried(psi_re_N(in.h_ef, in.denseReinforcement));
    v.psi_ec_N1 = carried(psi_ec_N(in.e_N1, s_cr));
    v.psi_ec_N2 = carried(psi_ec_N(in.e_N2, s_cr));
    if (thickness) {
        if (auto error = requirePositive(thickness->h_min, "h_min")) return *error;
        // psi_h_sp applies carried inside, because its bounds act on the carried value, so the
        // call is not wrapped again.
        v.psi_h_sp = psi_h_sp(thickness->h, *thickness->h_min, in.h_ef);
    }
    v.N_Rk =
        carried(v.N0_Rk_c * v.areaRatio * v.psi_s_N * v.psi_re_N * v.psi_ec_N1 * v.psi_h_sp * v.psi_ec_N2);
    v.N_Rd = carried(v.N_Rk / *in.gamma_M);
    return v;
}

} // namespace

Computed<ConeValues> concreteCone(const ConeInput& in) {
    return coneChain(in, "c_cr,N", "s_cr,N", "gamma_Mc", nullptr);
}

Computed<ConeValues> splitting(const ConeInput& in, const SplittingThickness& thickness) {
    return coneChain(in, "c_cr,sp", "s_cr,sp", "gamma_Msp", &thickness);
}

// The factors are checked for presence only, so a factor of 0 gives a resistance of 0 rather than
// a failure.
Computed<double> seismicResistance(double R_d, std::optional<double> alpha_gap,
                                   std::optional<double> alpha_seis, std::optional<double> alpha_X_seis) {
    if (!alpha_gap) return missing("alpha_gap");
    if (!alpha_seis) return missing("alpha_seis");
    if (!alpha_X_seis) return missing("alpha_seis,N/V");
    return carried(R_d * *alpha_gap * *alpha_seis * *alpha_X_seis);
}

} // namespace tenacor::designer::verification
