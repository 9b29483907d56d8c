// Concrete cone failure of the tensioned anchors of a group (TR 029 5.2.2.4, ETAG 001 Annex C
// 5.2.2.4), and the same chain with the splitting distances and the member-thickness factor for
// splitting failure (TR 029 5.2.2.6). Lengths in mm, areas in mm² in and cm² shown, forces in kN.
#pragma once

#include "designer/verification/kernel/computed.h"

#include <optional>

namespace tenacor::designer::verification {

enum class ConcreteState { Cracked, NonCracked };

// k1 of the cone: 7.2 in cracked, 10.1 in non-cracked concrete.
double k1_N(ConcreteState state);

// N0_Rk,c = k1 sqrt(f_ck,cube) h_ef^1.5 [kN]; f_ck,cube [N/mm²], h_ef [mm].
double N0_Rk_c(ConcreteState state, double f_ck_cube, double h_ef);

// A0_c,N = s_cr,N² [mm²].
double A0_c_N(double s_cr_N);

// psi_s,N = 0.7 + 0.3 c / c_cr,N, at most 1; c the nearest edge distance [mm]. Never below 0, so that
// an anchor placed beyond an edge gets no resistance rather than a negative one.
double psi_s_N(double c, double c_cr_N);

// psi_re,N = 0.5 + h_ef / 200, at most 1; 1 with normal (not dense) reinforcement.
double psi_re_N(double h_ef, bool denseReinforcement);

// psi_ec,N = 1 / (1 + 2 |e_N| / s_cr,N), at most 1; e_N [mm], either sign.
double psi_ec_N(double e_N, double s_cr_N);

// psi_h,sp = (h / h_min)^(2/3), at least 1, at most (2 h_ef / h_min)^(2/3). The lower bound comes
// first, so a cap below 1 (h_min above 2 h_ef) wins. Applied to the shown value as the box is.
double psi_h_sp(double h, double h_min, double h_ef);

// Inputs of the cone (and splitting) chain, as the windows hold them. The distances come from
// the certification data of the product (cone: c_cr,N and s_cr,N; splitting: c_cr,sp, s_cr,sp).
struct ConeInput {
    std::optional<ConcreteState> state;
    double f_ck_cube = 0;            // N/mm²
    double h_ef = 0;                 // mm
    double A_c_N = 0;                // projected area of the tensioned anchors [mm²]
    std::optional<double> c_cr;      // mm
    std::optional<double> s_cr;      // mm
    std::optional<double> c_nearest; // nearest given edge [mm]; none when no edge is given
    bool denseReinforcement = false;
    double e_N1 = 0, e_N2 = 0;     // eccentricity of the resultant tension [mm]
    std::optional<double> gamma_M; // gamma_Mc of the cone, gamma_Msp of splitting
};

// Splitting only: the member thickness and its minimum.
struct SplittingThickness {
    double h = 0;                // mm
    std::optional<double> h_min; // mm
};

// Each value as its box shows it, and computed from the shown values before it; the area ratio is
// the quotient of the two shown areas, not rounded (its box shows two decimals).
struct ConeValues {
    double N0_Rk_c = 0;   // kN
    double A_c_N = 0;     // cm²
    double A0_c_N = 0;    // cm²
    double areaRatio = 0; // A_c,N / A0_c,N of the shown areas
    double psi_s_N = 1;
    double psi_re_N = 1;
    double psi_ec_N1 = 1;
    double psi_ec_N2 = 1;
    double psi_h_sp = 1; // 1 for the cone
    double N_Rk = 0;     // N_Rk,c or N_Rk,sp [kN]
    double N_Rd = 0;     // N_Rd,c or N_Rd,sp [kN]
};

Computed<ConeValues> concreteCone(const ConeInput& in);
Computed<ConeValues> splitting(const ConeInput& in, const SplittingThickness& thickness);

// TR 045 5.6 seismic design resistance: R_d,seis = alpha_gap alpha_seis alpha_N,seis R_d
// (alpha_V,seis in shear), each factor as its box shows it; a factor that is missing makes it not
// computable.
Computed<double> seismicResistance(double R_d, std::optional<double> alpha_gap,
                                   std::optional<double> alpha_seis, std::optional<double> alpha_X_seis);

} // namespace tenacor::designer::verification
