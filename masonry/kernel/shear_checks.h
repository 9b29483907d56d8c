// Shear checks of anchors in masonry after ETAG 029 Annex C: steel, local brick failure, brick edge
// and pushing out of one brick.
#pragma once

#include "masonry/kernel/verification_input.h"
#include "masonry/kernel/verification_result.h"

#include <variant>

namespace tenacor::masonry::verification {

// ETAG 029 Annex C local brick failure, joint factor alpha_j: 0.75 on a plastered wall, 1
// otherwise.
double alpha_j_V(const Joints& joints);
// ETAG 029 Annex C brick edge, joint factor alpha_j: always 1.
double alpha_j_edge();

// ETAG 029 Annex C brick edge, solid brick: factor k of the edge resistance, 0.25 with shear
// towards the edge, 0.45 along it.
double k_edge(bool shearTowardsEdge);

// ETAG 029 Annex C brick edge, solid brick: the edge distance c that the edge resistance uses, mm,
// and what sets it. With joints thicker than 5 mm or dry, the vertical joint is the free edge when
// it is nearer than the wall's end; with shear towards a dry-jointed edge also at most h / 1.5 and
// h_b / 3. On a tie the distance keeps the source it had.
struct EdgeDistance {
    double c;
    EdgeDistanceFrom from;
};
EdgeDistance c_edge(double c, const Joints& joints, bool shearTowardsEdge, double h, double h_b);

// kN, ETAG 029 Annex C brick edge, solid brick: V_Rk,c = k sqrt(d) (h_ef / d)^0.2 sqrt(f_b) c^1.5
// (d, h_ef, c in mm, f_b in N/mm²).
double V_Rk_c_solidBrick(double k, double d, double h_ef, double f_b, double c);

// kN per anchor, ETAG 029 Annex C brick edge, the other units (values of the certification): 2.5
// with shear along the edge; with shear towards it 1.25 at c = 100 mm rising linearly to 2.5 at 250
// mm and beyond.
double V_Rk_c_perAnchor(double c, bool shearTowardsEdge);

// kN, ETAG 029 Annex C pushing out of one brick: friction on both bed joints,
// V_Rk,pb = 2 A_o (0.5 f_vk0 + 0.4 sigma_d).
double V_Rk_pb(double A_o, double f_vk0, double sigma_d);
// kN, ETAG 029 Annex C pushing out of one brick: V_Rd,pb = V_Rk,pb / gamma_Mm.
double V_Rd_pb(double VRkpb, double gamma_Mm);

// ETAG 029 Annex C pushing out of one brick and brick edge: both side edges confined, no pushing
// out of one brick, and no edge failure at either side edge.
bool bothEdgesConfined(const Layout& layout);

// Nm, ETAG 029 Annex C steel shear with lever arm (as ETAG 001 Annex C 5.2.3.2 b): the bending
// resistance M_Rk,s that the tension of the most loaded rod leaves for a shear with lever arm, from
// that tension unrounded and N_Rd,s as its box shows it.
double leverArmBendingResistance(const Certification& certification, double Nmax);

// The four shear checks. Stops when the brick edge needs the distance to the vertical joints and
// it is missing. A steel shear whose bending resistance the tension uses up is a failure to show.
using ShearOutcome = common::Result<ShearChecks, Stop>;
ShearOutcome shearChecks(const MasonryInput& input, const Certification& certification,
                         const MasonryValues& masonry, const LoadSpreading& loads);

} // namespace tenacor::masonry::verification
