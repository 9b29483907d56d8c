// Pry-out of a group rated anchor by anchor (TR 029 5.2.3.3 applied to each anchor): every anchor
// gets its own projected area and edge factor, its cone resistance N_Rk,c,k and, for the bonded
// products, its combined pull-out and concrete resistance N_Rk,p,k; the lower one rates the anchor
// by r_k = V_k / N_Rk,k, and the anchor with the largest ratio governs the group, whose pry-out
// resistance is then V_Rk,cp = k N_Rk of that anchor. Lengths in mm, areas in mm², forces in kN.
#pragma once

#include "designer/loads/kernel/anchor_grid.h"
#include "designer/pryout/kernel/anchor_nodes.h"
#include "designer/verification/kernel/computed.h"

#include <array>
#include <optional>

namespace tenacor::designer::pryout {

// N_Rk,c,k = A_c,N,k / A0_c,N N0_Rk,c psi_re,N psi_ec,N psi_s,N,k with A0_c,N = s_cr,N² [kN]; the
// area ratio is the quotient of the two areas as the frame shows them (cm², two decimals).
double N_Rk_c(double A_c_N, double s_cr_N, double N0_Rk_c, double psi_re_N, double psi_ec_N, double psi_s_N);

// N_Rk,p,k = A_p,N,k / A0_p,N N0_Rk,p psi_re,Np psi_ec,Np psi_s,Np,k psi_g,Np with A0_p,N =
// s_cr,Np² [kN]; the area ratio as in N_Rk,c,k.
double N_Rk_p(double A_p_N, double s_cr_Np, double N0_Rk_p, double psi_re_Np, double psi_ec_Np,
              double psi_s_Np, double psi_g_Np);

struct PryoutByAnchorInput {
    GroupGeometry group;
    double h_ef = 0;                 // mm
    bool denseReinforcement = false; // psi_re,N (and psi_re,Np) below 1 only then
    // Certification values of the cone: none when the box is empty.
    std::optional<double> c_cr_N, s_cr_N; // mm
    std::optional<double> N0_Rk_c;        // kN, as the tension detail shows it
    // The bond pair, for the products rated by the lower of cone and bond; none rates by the cone.
    struct Bond {
        std::optional<double> c_cr_Np, s_cr_Np; // mm
        std::optional<double> N0_Rk_p;          // kN, as shown
    };
    std::optional<Bond> bond;
    loads::NodeValues V{}; // shear force of the anchor on each node [kN]
};

// The rating of one anchor. Nodes the layout does not use keep `used` false and no values.
struct AnchorRating {
    bool used = false;
    double A_c_N = 0, A_p_N = 0; // mm²
    double c_k = 0;              // mm
    double psi_s_N = 0, N_Rk_c = 0;
    double psi_s_Np = 0, N_Rk_p = 0; // bond only
    bool bondGoverns = false;        // the bond resistance is the lower one (a tie stays with the cone)
    double N_Rk = 0;                 // kN
    double r = 0;                    // V_k / N_Rk,k
};

struct PryoutByAnchor {
    bool bondVariant = false;
    double psi_re_N = 1, psi_ec_N = 1;
    double psi_re_Np = 1, psi_ec_Np = 1, psi_g_Np = 1;
    std::array<AnchorRating, 9> anchors{}; // node k at index k - 1
    int governing = 0;                     // node of the governing anchor
    const AnchorRating& governingAnchor() const { return anchors[governing - 1]; }
};

// Of the nodes the layout uses, the one with the largest ratio; equal largest ratios go to the
// first node in layout order. 0 for a number of anchors outside the layouts.
int governingNode(int n, const loads::NodeValues& r);

// Rates every anchor of the layout and picks the governing one. An empty or non-positive
// certification value, a missing basic resistance, a layout that is not one of 1, 2, 3, 4, 6, 8
// anchors and an anchor whose resistance comes out 0 make the check an error that names them.
verification::Computed<PryoutByAnchor> pryoutByAnchor(const PryoutByAnchorInput& in);

} // namespace tenacor::designer::pryout
