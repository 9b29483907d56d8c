/*
 * Computes the pry-out resistance of an anchor group, static or seismic. torsionEccentricity turns
 * the torsion moment into two offsets, which the caller hands to pryoutOfGroup inside its input;
 * there they reduce the cone term and, when bond data is present, the bond term. The lower term
 * times k, divided by the partial factor, gives the design value. For the seismic case seismicBond
 * has to run first, as seismicPryoutOfGroup puts its result in place of the static bond resistance
 * and reuses the same calculation.
 */
#include "designer/verification/kernel/pryout.h"

#include "designer/verification/kernel/combined_pullout.h"
#include "designer/verification/kernel/shown_value.h"

#include <algorithm>
#include <cmath>

namespace tenacor::designer::verification {

namespace {
constexpr double m_to_mm = 1000;

// How each layout takes a torsion eccentricity: which shear cases give a component, and the
// distance from the centre of the group to its outermost anchor in each direction (0: none).
struct LayoutReach {
    int n;
    bool onlyV2, onlyV1, both; // cases that give a component
    double limit1PerS2;        // limit of e1 as a multiple of s2 (0: not applied)
    double limit2PerS1;        // limit of e2 as a multiple of s1
};
// A single anchor never gets an eccentricity, as its three case flags are false. Two anchors take
// one only from V_Sd,2 acting alone, kept up to half of s1.
constexpr LayoutReach layoutReach[] = {
    {1, false, false, false, 0, 0},  {2, true, false, false, 0, 0.5}, {3, false, true, false, 1, 0},
    {4, true, true, true, 0.5, 0.5}, {6, true, true, true, 1, 0.5},   {8, true, true, true, 1, 1},
};
} // namespace

TorsionEccentricity torsionEccentricity(int n, std::optional<double> M_T, std::optional<double> V_Sd1,
                                        std::optional<double> V_Sd2, double s1, double s2) {
    TorsionEccentricity ecc;
    const LayoutReach* reach = nullptr;
    for (const auto& row : layoutReach)
        if (row.n == n) reach = &row;
    if (!reach || !M_T) return ecc;
    // A shear that is absent or 0 counts as not acting, which also keeps the divisions below away
    // from empty values and zero.
    const bool has1 = V_Sd1 && *V_Sd1 != 0;
    const bool has2 = V_Sd2 && *V_Sd2 != 0;
    if (has2 && !has1 && reach->onlyV2) {
        ecc.e2 = asShown(std::abs(*M_T / *V_Sd2) * m_to_mm);
    } else if (has1 && !has2 && reach->onlyV1) {
        ecc.e1 = asShown(std::abs(*M_T / *V_Sd1) * m_to_mm);
    } else if (has1 && has2 && reach->both) {
        // The offset of the resultant is shared out in proportion to the shear components. M_T = 1
        // kNm with shears 3 and 4 kN gives V = 5, e = 200 mm, e1 = 120 and e2 = 160.
        const double V = std::hypot(*V_Sd1, *V_Sd2);
        const double e = std::abs(*M_T / V) * m_to_mm;
        ecc.e1 = asShown(e * std::abs(*V_Sd1) / V);
        ecc.e2 = asShown(e * std::abs(*V_Sd2) / V);
    }
    // A component beyond its limit is dropped to 0, not cut back to the limit. With four anchors
    // and s2 = 200 the limit is 100, so e1 = 120 becomes 0, while exactly 100 would stay.
    if (reach->limit1PerS2 > 0 && ecc.e1 > reach->limit1PerS2 * s2) ecc.e1 = 0;
    if (reach->limit2PerS1 > 0 && ecc.e2 > reach->limit2PerS1 * s1) ecc.e2 = 0;
    return ecc;
}

double V_Rk_cp(double k, double N_Rk) {
    return k * N_Rk;
}

double V_Rd_cp(double k, double gamma_Mcp, double N_Rk) {
    // The characteristic value passes through carried before the division, so the design value
    // follows from the figure that is shown.
    return carried(carried(V_Rk_cp(k, N_Rk)) / gamma_Mcp);
}

Computed<PryoutValues> pryoutOfGroup(const PryoutInput& in) {
    const auto s_crSize = characteristicDistance(in.s_cr_N, "s_cr,N");
    if (!s_crSize.ok()) return s_crSize.error();
    if (auto error = requirePositive(in.k, "k")) return *error;
    if (auto error = requirePositive(in.gamma_Mcp, "gamma_Mcp")) return *error;
    // Written as a negation so that NaN is refused together with zero and negative areas.
    if (!(in.A0_c_N > 0)) return notPositive("A0_c,N");

    PryoutValues v;
    const double s_cr_N = s_crSize.value();
    // The group area comes in mm² and the reference area in cm², so the first is converted before
    // the ratio is formed.
    const double coneRatio = areaRatio(carried(in.A_V_N_c / mm2PerCm2), in.A0_c_N);
    const double conePsiEc = carried(carried(psi_ec_N(in.eccentricity.e1, s_cr_N)) *
                                     carried(psi_ec_N(in.eccentricity.e2, s_cr_N)));
    v.N_Rk_c = in.N0_Rk_c * coneRatio * in.psi_s_N * in.psi_re_N * conePsiEc;
    v.areaRatio = coneRatio;
    v.psi_ec = conePsiEc;

    if (in.bond) {
        const auto& b = *in.bond;
        // This and the next checks stand ahead of the lines that dereference these optionals. An
        // incomplete bond set ends the whole calculation with an error; it does not fall back on
        // the cone.
        if (!b.state) return missing("condizione cls / concrete state");
        const auto s_crNpSize = characteristicDistance(b.s_cr_Np, "s_cr,Np");
        if (!s_crNpSize.ok()) return s_crNpSize.error();
        if (auto error = requirePositive(b.tau_Rk, "tau_Rk")) return *error;
        if (auto error = requirePositive(b.psi_c, "psi_c")) return *error;
        if (!(b.A0_p_N > 0)) return notPositive("A0_p,N");
        if (!(b.d > 0)) return notPositive("d");
        const double s_cr_Np = s_crNpSize.value();
        const double bondRatio = areaRatio(carried(b.A_V_N_p / mm2PerCm2), b.A0_p_N);
        const double bondPsiEc = carried(carried(psi_ec_N(in.eccentricity.e1, s_cr_Np)) *
                                         carried(psi_ec_N(in.eccentricity.e2, s_cr_Np)));
        // The count is held to at least 1. psi0 must be ready before psi_g, which is derived from
        // it and the spacing.
        const double psi0 =
            carried(psi0_g_Np(std::max(in.n, 1), *b.tau_Rk, tau_Rk_c(*b.state, b.h_ef, b.f_ck_cube, b.d)));
        const double psi_g = carried(psi_g_Np(psi0, s_group(in.s1, in.s2, s_cr_Np), s_cr_Np));
        v.N_Rk_p = b.N0_Rk_p * bondRatio * b.psi_s_Np * b.psi_re_Np * bondPsiEc * psi_g * *b.psi_c;
        // The lower resistance governs; on equal values the bond set is shown.
        if (v.N_Rk_p <= v.N_Rk_c) {
            // The shown factors switch to the bond set together, so that they belong to the
            // governing resistance. When the cone governs, both group factors keep their default
            // of 1.
            v.bondGoverns = true;
            v.areaRatio = bondRatio;
            v.psi_ec = bondPsiEc;
            v.psi0_g_Np = psi0;
            v.psi_g_Np = psi_g;
        }
    }
    // Both shear resistances start from this one value. N_Rk = 30 with k = 2 and gamma_Mcp = 1.5
    // gives 60 and then 40 kN.
    v.N_Rk = carried(v.bondGoverns ? v.N_Rk_p : v.N_Rk_c);
    v.V_Rk_cp = carried(V_Rk_cp(*in.k, v.N_Rk));
    v.V_Rd_cp = V_Rd_cp(*in.k, *in.gamma_Mcp, v.N_Rk);
    return v;
}

Computed<SeismicBond> seismicBond(std::optional<double> tau_Rk_cr, std::optional<double> alpha_N_seis,
                                  double d, double h_ef) {
    if (auto error = requirePositive(tau_Rk_cr, "tau_Rk,cr")) return *error;
    if (auto error = requirePositive(alpha_N_seis, "alpha_N,seis")) return *error;
    SeismicBond b;
    b.tau_Rk_seis = carried(*alpha_N_seis * *tau_Rk_cr);
    b.N0_Rk_p = carried(N0_Rk_p(d, h_ef, b.tau_Rk_seis));
    return b;
}

Computed<PryoutValues> seismicPryoutOfGroup(PryoutInput in, const SeismicBond& bond) {
    // The input is a copy, so the caller's static values survive. Only the basic resistance
    // changes; tau_Rk stays, and with it the group factor. Without a bond set the cone alone
    // decides.
    if (in.bond) in.bond->N0_Rk_p = bond.N0_Rk_p;
    return pryoutOfGroup(in);
}

} // namespace tenacor::designer::verification
