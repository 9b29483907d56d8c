// Pry-out failure of a group in shear (TR 029 5.2.3.3, ETAG 001 Annex C 5.2.3.3):
// V_Rk,cp = k N_Rk, with N_Rk the lower of the cone and the bond resistance of the whole group
// (the cone alone for the product verified by Annex C), each with the eccentricity that a
// torsion moment gives to the group shear. Lengths in mm, areas in mm² (cm² shown), forces in kN.
#pragma once

#include "designer/verification/kernel/computed.h"
#include "designer/verification/kernel/concrete_cone.h"

#include <array>
#include <optional>

namespace tenacor::designer::verification {

// Eccentricity of the group shear caused by the torsion moment, as two components [mm]:
// e1 perpendicular to V_Sd,1 (along direction 2), e2 perpendicular to V_Sd,2 (along direction 1).
// A component beyond the outermost anchor of the group in its direction counts as 0.
struct TorsionEccentricity {
    double e1 = 0, e2 = 0;
};
// M_T [kNm], none when not given; V_Sd,1 and V_Sd,2 [kN], none when not given; n anchors of the
// layout (1, 2, 3, 4, 6, 8), spacings s1, s2 [mm].
TorsionEccentricity torsionEccentricity(int n, std::optional<double> M_T, std::optional<double> V_Sd1,
                                        std::optional<double> V_Sd2, double s1, double s2);

struct PryoutInput {
    // cone chain of the tension check, as shown
    double N0_Rk_c = 0; // kN
    double A0_c_N = 0;  // cm²
    double psi_s_N = 1, psi_re_N = 1;
    std::optional<double> s_cr_N; // mm
    double A_V_N_c = 0;           // projected area of the whole group with the cone distances [mm²]
    // bond chain of the combined check, as shown; none for the product verified by Annex C
    struct Bond {
        double N0_Rk_p = 0; // kN
        double A0_p_N = 0;  // cm²
        double psi_s_Np = 1, psi_re_Np = 1;
        std::optional<double> s_cr_Np; // mm
        double A_V_N_p = 0;            // mm²
        std::optional<ConcreteState> state;
        std::optional<double> tau_Rk; // N/mm²
        double d = 0, h_ef = 0, f_ck_cube = 0;
        std::optional<double> psi_c;
    };
    std::optional<Bond> bond;
    int n = 1; // anchors of the layout
    double s1 = 0, s2 = 0;
    TorsionEccentricity eccentricity;
    std::optional<double> k;         // pry-out factor
    std::optional<double> gamma_Mcp; // partial factor
};

struct PryoutValues {
    bool bondGoverns = false;
    double areaRatio = 0;               // A_V,N / A0 of the shown areas, not rounded
    double psi_ec = 1;                  // product of the two directions
    double psi0_g_Np = 1, psi_g_Np = 1; // bond only
    double N_Rk_c = 0, N_Rk_p = 0;      // candidates, not rounded [kN]
    double N_Rk = 0;                    // the governing one, as shown [kN]
    double V_Rk_cp = 0, V_Rd_cp = 0;    // kN
};

// One case of the pry-out check: the tension resistance N_Rk that it takes, as shown, and the shear
// it is set against, not rounded (of the group, or of the governing anchor of a group rated anchor
// by anchor) [kN].
struct PryoutCase {
    double N_Rk = 0;
    double V_Sd = 0;
};

// V_Rk,cp = k N_Rk [kN].
double V_Rk_cp(double k, double N_Rk);
// V_Rd,cp = V_Rk,cp / gamma_Mcp, from V_Rk,cp as shown [kN].
double V_Rd_cp(double k, double gamma_Mcp, double N_Rk);

Computed<PryoutValues> pryoutOfGroup(const PryoutInput& in);

// The bond term of pry-out in a seismic verification (TR 045) takes the seismic bond strength:
// tau_Rk,seis = alpha_N,seis tau_Rk,cr, with the alpha_N,seis of combined failure that the
// certificate gives for category C1; under C2 the run's tau_Rk,cr already is tau_Rk,C2 and its
// alpha_N,seis is 1. Concrete under seismic actions is cracked.
struct SeismicBond {
    double tau_Rk_seis = 0; // N/mm², as shown
    double N0_Rk_p = 0;     // pi d h_ef tau_Rk,seis [kN], as shown
};
// d, h_ef in mm.
Computed<SeismicBond> seismicBond(std::optional<double> tau_Rk_cr, std::optional<double> alpha_N_seis,
                                  double d, double h_ef);

// The group's pry-out with that bond term: N0_Rk,p of tau_Rk,seis, every factor of the bond term
// as in the static pry-out (psi_g,Np from tau_Rk,cr, the lower group factor, as the combined check
// of category C1 takes it), the cone term unchanged, the lower of the two governing.
Computed<PryoutValues> seismicPryoutOfGroup(PryoutInput in, const SeismicBond& bond);

} // namespace tenacor::designer::verification
