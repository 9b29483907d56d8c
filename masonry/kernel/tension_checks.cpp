/*
 * Computes the four tension resistances and sets each against its acting load as a ratio. The
 * spread loads, certification values and masonry values arrive ready made; tensionChecks copies
 * what it uses into the result, so that each ratio stands beside the terms it came from. One joint
 * factor serves both the pull-out and the brick breakout.
 */
#include "masonry/kernel/tension_checks.h"

#include "masonry/kernel/anchor_groups.h"
#include "masonry/kernel/load_spreading.h"
#include "masonry/kernel/masonry_resistances.h"
#include "masonry/kernel/ratio.h"

namespace tenacor::masonry::verification {

namespace {

constexpr double alpha_j_reduced = 0.75;
constexpr double alpha_j_full = 1.0;

} // namespace

// Plaster is tested first and so outweighs filled joints. With dry joints and c_min = 50, d_min =
// 50 gives 0.75 and 51 gives 1; a d_min of 0, meaning not given, falls on the reduced side.
double alpha_j_N(const Joints& joints, double c_min) {
    if (joints.plasteredWall) return alpha_j_reduced;
    if (joints.filled) return alpha_j_full;
    return joints.d_min <= c_min ? alpha_j_reduced : alpha_j_full;
}

double A_o(double l_b, double b_b) {
    return l_b * b_b;
}

double A_v(double h_b, double b_b) {
    return h_b * b_b;
}

double N_Rd_p(double NRkp, double alpha_j, double gamma_Mm) {
    return NRkp * alpha_j / gamma_Mm;
}

double N_Rk_pb(double A_o, double A_v, double f_vk0, double sigma_d, bool jointsFilled) {
    // With A_o = 30000, f_vk0 = 0.2 and sigma_d = 0.5 this is 2 * 30000 * (0.1 + 0.2) = 18000 N,
    // or 18 kN after the division by 1000.
    const double bedJoints = 2 * A_o * (0.5 * f_vk0 + 0.4 * sigma_d); // N
    const double headJoint = jointsFilled ? A_v * f_vk0 : 0;          // N
    return (bedJoints + headJoint) / 1000;
}

double N_Rd_pb(double NRkpb, double gamma_Mm) {
    return NRkpb / gamma_Mm;
}

TensionChecks tensionChecks(const MasonryInput& input, const Certification& cert,
                            const MasonryValues& masonry, const LoadSpreading& loads) {
    const Layout& layout = input.layout;
    const double alpha_j = alpha_j_N(input.joints, layout.c_min);
    TensionChecks checks;

    SteelTensionCheck& steel = checks.steel;
    steel.NRks = cert.NRks;
    steel.gamma_Ms = cert.gamma_Ms;
    steel.NRds = cert.NRds;
    // Steel and pull-out are judged per anchor, hence the largest single tension and not the
    // group's sum.
    steel.NhSd = loads.Nmax;
    steel.betaNs = ratioOf(steel.NhSd, steel.NRds);

    PullOutCheck& pullOut = checks.pullOut;
    pullOut.NRkp = cert.NRkp;
    pullOut.alpha_j = alpha_j;
    pullOut.gamma_Mm = cert.gamma_Mm;
    pullOut.NRdp = N_Rd_p(pullOut.NRkp, alpha_j, pullOut.gamma_Mm);
    pullOut.NhSd = loads.Nmax;
    pullOut.betaNp = ratioOf(pullOut.NhSd, pullOut.NRdp);

    BrickBreakoutCheck& breakout = checks.brickBreakout;
    breakout.NRkb = cert.NRkb;
    breakout.alpha_j = alpha_j;
    // The breakout bodies share the group's tension as their anchors carry it: the most loaded body
    // sets how many bodies' resistance the group load may meet.
    const int alpha_g_N = alpha_g(layout.n, layout.s1, layout.s2, cert.s_cr_N);
    breakout.NgSd = loads.NgSd_mattone;
    breakout.NgSd_body =
        mostLoadedBodyValue(anchorTensions(loads), layout.n, layout.s1, layout.s2, cert.s_cr_N);
    // The local alpha_g_N comes from the geometry alone, while the field of the same name holds
    // the effective number. Both loads must be set before this call, and the resistance below
    // takes both numbers.
    breakout.alpha_g_N = alpha_g_eff(alpha_g_N, breakout.NgSd, breakout.NgSd_body);
    breakout.gamma_Mm = gamma_Mm;
    breakout.NRdb = groupResistance(breakout.NRkb, alpha_j, alpha_g_N, breakout.alpha_g_N, breakout.gamma_Mm);
    breakout.betaNb = ratioOf(breakout.NgSd, breakout.NRdb);

    BrickPullOutCheck& brick = checks.brickPullOut;
    brick.A_o = masonry.A_o;
    brick.A_v = masonry.A_v;
    brick.f_vk0 = masonry.f_vk0;
    // Wall compression counts on the resistance side here, as it raises the friction in the bed
    // joints.
    brick.NRkpb = N_Rk_pb(brick.A_o, brick.A_v, brick.f_vk0, input.actions.sigma_d, input.joints.filled);
    brick.gamma_Mm = gamma_Mm;
    brick.NRdpb = N_Rd_pb(carried(brick.NRkpb), brick.gamma_Mm);
    brick.NgSd = loads.NgSd_pullout_mattone;
    brick.betaNpb = ratioOf(brick.NgSd, brick.NRdpb);
    return checks;
}

} // namespace tenacor::masonry::verification
