// Concrete edge failure of a group in shear (TR 029 5.2.3.4, ETAG 001 Annex C 5.2.3.4), edge by
// edge for every edge that is given, the edge with the largest utilisation governing. The
// influence length is h_ef, at most 8 d, for every product. Lengths in mm, areas in mm² (cm²
// shown), forces in kN, angles in radians.
#pragma once

#include "designer/verification/kernel/computed.h"
#include "designer/verification/kernel/concrete_cone.h"

#include <array>
#include <optional>
#include <string>

namespace tenacor::designer::verification {

// k1 of the edge: 1.7 cracked, 2.4 non-cracked.
double k1_V(ConcreteState state);

// l_f = min(h_ef, 8 d) [mm], the influence length of the anchor in shear. The cap holds for bonded
// rods and bars alike: a longer embedment does not spread the edge breakout any further.
double l_f(double h_ef, double d);

// V0_Rk,c = k1 d^alpha l_f^beta sqrt(f_ck,cube) c^1.5 [kN], alpha = 0.1 (l_f / c)^0.5,
// beta = 0.1 (d / c)^0.2; l_f the influence length (see l_f above).
double V0_Rk_c(ConcreteState state, double d, double l_f, double f_ck_cube, double c);

// A0_c,V = 4.5 c² [mm²].
double A0_c_V(double c);

// A_c,V = min(h, 1.5 c) (a + (n - 1) min(s, 3 c) + b) [mm²]; a and b the lateral edge
// distances, each at most 1.5 c, a side without edge (0) counting as 1.5 c.
double A_c_V(double c, double h, double a, double b, int n, double s);

// psi_s,V = 0.7 + 0.3 c2 / (1.5 c), at most 1; c2 the smaller lateral distance given, 1 with none.
double psi_s_V(double c, double a, double b);

// psi_h,V = (1.5 c / h)^0.5, at least 1.
double psi_h_V(double c, double h);

// Angle between the shear towards the edge and the perpendicular to it, from the perpendicular
// part P and the parallel part Q: 0 when Q is 0 (both 0 included), else 90° when P is 0.
double alpha_V(double P, double Q);

// psi_alpha,V = sqrt(1 / (cos² alpha_V + (sin alpha_V / 2.5)²)), from 1 at 0° to 2.5 at 90°.
double psi_alpha_V(double alpha_V);

// psi_ec,V = 1 / (1 + 2 e_V / (3 c)), at most 1, e_V = |e cos alpha_V|.
double psi_ec_V(double e, double alpha_V, double c);

// psi_re,V: 1 in non-cracked concrete; in cracked concrete 1 without edge reinforcement, 1.2 with
// straight bars, 1.4 with stirrups.
enum class EdgeReinforcement { None, StraightBars, Stirrups };
double psi_re_V(ConcreteState state, EdgeReinforcement reinforcement);

// One edge of the member, with the shear that the load distribution sends towards it.
struct EdgeInput {
    double c = 0;        // mm; 0: no edge on this side
    double a = 0, b = 0; // lateral edge distances [mm]; 0: no edge
    double s = 0;        // spacing along the edge [mm]
    int n = 1;           // anchors along the edge
    double P = 0, Q = 0; // parts of the shear perpendicular and parallel to the edge [kN]
    double V = 0;        // shear towards the edge [kN]
    double e = 0;        // eccentricity of that shear along the edge [mm]
};

struct EdgeGroupInput {
    std::optional<ConcreteState> state;
    EdgeReinforcement reinforcement = EdgeReinforcement::None;
    double d = 0, h_ef = 0, h = 0; // mm; the influence length is min(h_ef, 8 d)
    double f_ck_cube = 0;          // N/mm²
    std::optional<double> gamma_Mc_V;
    std::array<EdgeInput, 4> edges{}; // edges 1 to 4
};

// Each value as its box shows it, computed from the shown values before it; the area ratio is the
// quotient of the two shown areas and the shear the one the distribution gives, both not rounded.
struct EdgeValues {
    int edge = 0;                 // 1..4
    double V0_Rk_c = 0;           // kN
    double A_c_V = 0, A0_c_V = 0; // cm²
    double areaRatio = 0;         // A_c,V / A0_c,V
    double psi_s_V = 1, psi_h_V = 1, psi_ec_V = 1, psi_alpha_V = 1, psi_re_V = 1;
    double V_Rk_c = 0, V_Rd_c = 0; // kN
    double V = 0;                  // shear towards the edge [kN], not rounded
    double utilisation = 0;        // V / V_Rd,c as shown, not rounded
};

// The result of the group: the governing edge, or no edge to check (no edge given, or no shear
// towards any given edge: a waived check, not a failure).
struct EdgeResult {
    std::optional<EdgeValues> governing;
    enum class Waiver { None, NoEdge, NoShearTowardsEdge } waiver = Waiver::None;
};

EdgeValues edgeValues(const EdgeGroupInput& in, int edge, double psi_re);
Computed<EdgeResult> concreteEdge(const EdgeGroupInput& in);

// Need of the check for groups of two or three anchors: every given edge farther than both
// 10 h_ef and 60 d. Only these layouts may omit it, as the design method allows.
bool edgeCheckWaivedFarFromEdges(int anchors, const std::array<double, 4>& c, double h_ef, double d);

std::string edgeWaiverReason(EdgeResult::Waiver waiver, bool farFromEdges, bool italian);

} // namespace tenacor::designer::verification
