// The checks of a bar group in the order of one verification, from the values that the run has
// gathered: the certification values of the resin as the detail windows show them, the forces
// and projected areas of the load distribution, and the input. Tension first (steel, concrete
// cone, combined pull-out and concrete, splitting), then shear (steel, pry-out, concrete edge),
// then their interaction. Every row is routed by the seismic option: in a seismic verification
// its resistance is the seismic one, which then has to be computable. A check that cannot be
// computed is an error that names what is missing; a check that the design method waives is
// computed where it can be (its ratio still counts in the interaction, on the safe side) and
// shown as not required. Lengths in mm, forces in kN, areas in mm².
#pragma once

#include "designer/loads/kernel/anchor_shears.h"
#include "designer/verification/kernel/combined_pullout.h"
#include "designer/verification/kernel/computed.h"
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/concrete_edge.h"
#include "designer/verification/kernel/edge_layout.h"
#include "designer/verification/kernel/interaction.h"
#include "designer/verification/kernel/pryout.h"
#include "designer/verification/kernel/result_row.h"
#include "designer/verification/kernel/simplified_notes.h"
#include "designer/verification/kernel/splitting_need.h"

#include <array>
#include <optional>

namespace tenacor::designer::verification {

// The three seismic factors of one failure mode, as shown: alpha_gap, alpha_seis and alpha_N,seis
// (alpha_V,seis in shear).
struct SeismicFactors {
    std::optional<double> alpha_gap, alpha_seis, alpha_X_seis;
};

// One row with the resistances behind it.
struct ModeRow {
    double R_d = 0;                 // design resistance [kN]
    std::optional<double> R_d_seis; // seismic design resistance, seismic verification only [kN]
    ResultRow row;                  // acting value against R_d, or R_d,seis in a seismic verification
    std::optional<double> ratio;    // what the interaction takes of the row; kept for a waived check
};

struct BarGroup {
    int n = 1;                         // bars: 1, 2, 3, 4, 6 or 8
    double d = 0;                      // bar diameter
    double h_ef = 0, h = 0, h_min = 0; // embedment depth, member thickness and its minimum
    double f_ck_cube = 0;              // N/mm²
    std::optional<ConcreteState> state;
    bool denseReinforcement = false; // member reinforcement "dense" (not "normal")
    bool crackControl = false;       // reinforcement to control cracking
    EdgeReinforcement edgeReinforcement = EdgeReinforcement::None;
    std::array<double, 4> c{}; // c1..c4; 0: no edge on that side
    double s1 = 0, s2 = 0;
    bool seismic = false;
    bool italian = false; // language of the messages
};

// The certification values of the resin and diameter, as the windows show them.
struct BarCertification {
    std::optional<double> N_Rk_s, gamma_Ms;
    std::optional<double> gamma_Mc, gamma_Mp, gamma_Msp;
    std::optional<double> tau_Rk_cr, tau_Rk_ucr;
    std::optional<double> s_cr_N, c_cr_N, s_cr_Np, c_cr_Np, s_cr_sp, c_cr_sp;
    std::optional<double> psi_c; // concrete-class factor
    std::optional<double> V_Rk_s, gamma_Ms_V, k, gamma_Mcp, gamma_Mc_V;
    SeismicFactors steelN, coneN, combinedN, splittingN, steelV, pryoutV, edgeV;
};

// What the load distribution leaves for the tension checks.
struct BarTensionLoads {
    double N_h_Sd = 0;                       // most loaded bar
    double N_g_Sd = 0;                       // bars in tension together
    int nt = 0;                              // bars in tension
    double e_N1 = 0, e_N2 = 0;               // eccentricity of the resultant tension
    double A_c_N = 0, A_p_N = 0, A_sp_N = 0; // projected areas of the bars in tension
};

struct BarTension {
    ModeRow steel;
    ConeValues cone;
    ModeRow coneRow;
    CombinedValues combined;
    ModeRow combinedRow;
    SplittingNeed splittingNeed = SplittingNeed::Required;
    std::optional<ConeValues> splitting; // none when waived and not computable
    ModeRow splittingRow;
    SimplifiedNotes notes; // for a group near three or four edges
};

Computed<BarTension> barTensionChecks(const BarGroup& g, const BarCertification& cert,
                                      const BarTensionLoads& loads, bool tensionFrameShown);

// What the load distribution leaves for the shear checks.
struct BarShearLoads {
    double V_h_Sd = 0;                  // most loaded bar
    double V_g_Sd = 0;                  // the group's resultant shear
    std::array<double, 3> V1_rows{};    // direction-1 shear of the bars of each row
    std::array<double, 3> V2_columns{}; // direction-2 shear of the bars of each column
    loads::NodeValues V1{}, V2{};       // the two shear components of the bar on each node
    double A_V_N_c = 0, A_V_N_p = 0;    // projected areas of the bars in shear, cone and bond pair
    EdgeShears edges;
    // The torsion moment and the two shears as entered; none when the box is empty.
    std::optional<double> M_T, V_Sd1, V_Sd2;
};

// Pry-out rated bar by bar, when the shear components do not all act one way: the resistance and
// the shear of the governing bar, as its frame shows them, and in a seismic verification the case
// rated with the seismic bond strength, whose governing bar may be another one.
struct PryoutOfBar {
    double N_Rk = 0;
    double V = 0;
    std::optional<PryoutCase> seismic{};
};

struct BarShear {
    ModeRow steel;
    bool wholeGroup = true;            // pry-out of the group as a whole
    std::optional<PryoutValues> group; // its values
    double A_V_N_c = 0, A_V_N_p = 0;   // the projected areas it was rated with [mm²]
    double V_Rk_cp = 0, V_Rd_cp = 0;   // pry-out resistances, of the group or of the governing bar [kN]
    // In a seismic verification: the seismic bond strength and the pry-out's N_Rk with it [kN],
    // from which the row's resistance follows before the seismic factors.
    std::optional<SeismicBond> seismicBond;
    double N_Rk_seis = 0;
    ModeRow pryoutRow;
    EdgeResult edge;
    bool edgeFarFromEdges = false; // waived: two or three bars with every edge far away
    ModeRow edgeRow;
    std::optional<NarrowMemberNote> narrowMember;
};

// The seismic bond strength of the bars' pry-out, from the cracked bond strength and the alpha_N,seis
// of combined failure; none without the seismic verification.
std::optional<Computed<SeismicBond>> barSeismicBond(const BarGroup& g, const BarCertification& cert);

// `byBar` is required when the shears of the bars do not all act one way (loads::shearsActOneWay).
Computed<BarShear> barShearChecks(const BarGroup& g, const BarCertification& cert, const BarTension& tension,
                                  const BarShearLoads& loads, const std::optional<PryoutOfBar>& byBar,
                                  bool shearFrameShown);

// The interaction of the rows, with the ratios of the waived checks that could be computed.
InteractionValues barInteraction(const BarTension& tension, const BarShear& shear, bool seismic);

} // namespace tenacor::designer::verification
