// Combined pull-out and concrete failure of bonded anchors (TR 029 5.2.2.3), and pull-out
// failure of the product verified by ETAG 001 Annex C, whose characteristic resistance comes from
// its certificate. Lengths in mm, bond strengths in N/mm², forces in kN.
#pragma once

#include "designer/verification/kernel/computed.h"
#include "designer/verification/kernel/concrete_cone.h"

#include <optional>

namespace tenacor::designer::verification {

// N0_Rk,p = pi d h_ef tau_Rk [kN].
double N0_Rk_p(double d, double h_ef, double tau_Rk);

// k of the group factor: 2.3 cracked, 3.2 non-cracked (the cone's k1 over pi).
double k_g_Np(ConcreteState state);

// tau_Rk,c = k sqrt(h_ef f_ck,cube) / d [N/mm²].
double tau_Rk_c(ConcreteState state, double h_ef, double f_ck_cube, double d);

// psi0_g,Np = sqrt(n) - (sqrt(n) - 1) (tau_Rk / tau_Rk,c)^1.5, at least 1.
double psi0_g_Np(int n, double tau_Rk, double tau_Rk_c);

// psi_g,Np = psi0_g,Np - (s / s_cr,Np)^0.5 (psi0_g,Np - 1), at least 1.
double psi_g_Np(double psi0_g_Np, double s, double s_cr_Np);

// The spacing of the group factor: the mean of the two spacings, the one that is given, or
// s_cr,Np without spacing [mm].
double s_group(double s1, double s2, double s_cr_Np);

struct CombinedInput {
    std::optional<ConcreteState> state;
    double d = 0, h_ef = 0;                 // mm
    double f_ck_cube = 0;                   // N/mm²
    std::optional<double> tau_Rk;           // of the concrete state, for C20/25 [N/mm²]
    double A_p_N = 0;                       // projected area of the tensioned anchors [mm²]
    std::optional<double> s_cr_Np, c_cr_Np; // mm
    std::optional<double> c_nearest;        // none when no edge is given
    bool denseReinforcement = false;
    double e_N1 = 0, e_N2 = 0;   // mm
    int n = 1;                   // anchors in tension
    double s1 = 0, s2 = 0;       // mm
    std::optional<double> psi_c; // concrete-class factor
    std::optional<double> gamma_Mp;
};

struct CombinedValues {
    double N0_Rk_p = 0;   // kN
    double A_p_N = 0;     // cm²
    double A0_p_N = 0;    // cm²
    double areaRatio = 0; // A_p,N / A0_p,N of the shown areas, not rounded
    double psi_s_Np = 1, psi_re_Np = 1, psi_ec_Np1 = 1, psi_ec_Np2 = 1;
    double psi0_g_Np = 1, psi_g_Np = 1;
    double N_Rk_p = 0; // kN
    double N_Rd_p = 0; // kN
};

Computed<CombinedValues> combinedPullOut(const CombinedInput& in);

// Pull-out of the Annex C product: N_Rd,p = N_Rk,p / gamma_Mp [kN], N_Rk,p of one anchor from
// its certificate; the row sets it against the tension of the whole group.
Computed<double> N_Rd_p(std::optional<double> N_Rk_p, std::optional<double> gamma_Mp);

} // namespace tenacor::designer::verification
