// Tension checks of anchors in masonry after ETAG 029 Annex C: steel, pull-out, brick breakout and
// pull-out of one brick.
#pragma once

#include "masonry/kernel/verification_input.h"
#include "masonry/kernel/verification_result.h"

namespace tenacor::masonry::verification {

// ETAG 029 Annex C, joint factor alpha_j of the tension checks: 0.75 on a plastered wall, and with
// dry joints when the anchors are no farther from the vertical joints than c_min; 1 otherwise.
double alpha_j_N(const Joints& joints, double c_min);

// mm², bed-joint area of one unit, A_o = l_b b_b (ETAG 029 Annex C, pull-out of one brick).
double A_o(double l_b, double b_b);
// mm², head-joint area of one unit, A_v = h_b b_b (ETAG 029 Annex C, pull-out of one brick).
double A_v(double h_b, double b_b);

// kN, ETAG 029 Annex C pull-out: N_Rd,p = N_Rk,p alpha_j / gamma_Mm.
double N_Rd_p(double NRkp, double alpha_j, double gamma_Mm);

// kN, ETAG 029 Annex C pull-out of one brick: N_Rk,pb = 2 A_o (0.5 f_vk0 + 0.4 sigma_d), the
// friction on both bed joints, plus with filled joints the adhesion of the head joint, A_v f_vk0
// (A in mm², stresses in N/mm²).
double N_Rk_pb(double A_o, double A_v, double f_vk0, double sigma_d, bool jointsFilled);
// kN, ETAG 029 Annex C pull-out of one brick: N_Rd,pb = N_Rk,pb / gamma_Mm.
double N_Rd_pb(double NRkpb, double gamma_Mm);

// The four checks on the anchors' tension: `loads.Nmax` on the steel and the pull-out,
// `loads.NgSd_mattone` on the brick breakout, `loads.NgSd_pullout_mattone` on the pull-out of one
// brick.
TensionChecks tensionChecks(const MasonryInput& input, const Certification& certification,
                            const MasonryValues& masonry, const LoadSpreading& loads);

} // namespace tenacor::masonry::verification
