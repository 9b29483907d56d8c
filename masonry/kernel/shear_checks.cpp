#include "masonry/kernel/shear_checks.h"

#include "masonry/kernel/anchor_groups.h"
#include "masonry/kernel/load_spreading.h"
#include "masonry/kernel/masonry_resistances.h"
#include "masonry/kernel/ratio.h"
#include "masonry/kernel/steel_resistances.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tenacor::masonry::verification {

namespace {

constexpr double alpha_j_reduced = 0.75;
constexpr double alpha_j_full = 1.0;
constexpr double k_towardsEdge = 0.25; // solid brick
constexpr double k_alongEdge = 0.45;   // solid brick
constexpr double thickJoint = 5;       // mm, thicker joints make the vertical joint a free edge
constexpr double v_near = 1.25;        // kN per anchor at c_near, shear towards the edge
constexpr double v_far = 2.5;          // kN per anchor from c_far on, and along the edge
constexpr double c_near = 100;         // mm
constexpr double c_far = 250;          // mm

struct EdgeCandidate {
    EdgeSide side;
    const SideEdge* edge;
    double V_towards; // kN, components pointing at the edge
    double VgSd;      // kN, shear towards the edge
};

} // namespace

double alpha_j_V(const Joints& joints) {
    return joints.plasteredWall ? alpha_j_reduced : alpha_j_full;
}

double alpha_j_edge() {
    return alpha_j_full;
}

double k_edge(bool shearTowardsEdge) {
    return shearTowardsEdge ? k_towardsEdge : k_alongEdge;
}

EdgeDistance c_edge(double c, const Joints& joints, bool shearTowardsEdge, double h, double h_b) {
    EdgeDistance used{c, EdgeDistanceFrom::sideEdge};
    const auto nearer = [&used](double distance, EdgeDistanceFrom from) {
        if (distance < used.c) used = {distance, from};
    };
    // The nearer of the wall's end and the vertical joint is the free edge.
    if (joints.thickness > thickJoint || !joints.filled)
        nearer(joints.d_min, EdgeDistanceFrom::verticalJoint);
    if (shearTowardsEdge && !joints.filled) {
        nearer(h / 1.5, EdgeDistanceFrom::wallThickness);
        nearer(h_b / 3, EdgeDistanceFrom::unitHeight);
    }
    return used;
}

double V_Rk_c_solidBrick(double k, double d, double h_ef, double f_b, double c) {
    return k * std::sqrt(d) * std::pow(h_ef / d, 0.2) * std::sqrt(f_b) * std::pow(c, 1.5) / 1000;
}

double V_Rk_c_perAnchor(double c, bool shearTowardsEdge) {
    if (!shearTowardsEdge || c >= c_far) return v_far;
    return v_near + (v_far - v_near) * (c - c_near) / (c_far - c_near);
}

double leverArmBendingResistance(const Certification& cert, double Nmax) {
    // The tension unrounded, as in every ratio: 31.004 read as 31,00 would leave 9 % more bending
    // resistance against the shown N_Rd,s 31,05.
    return M_Rk_s(cert.M0_Rk_s, Nmax, carried(cert.NRds));
}

double V_Rk_pb(double A_o, double f_vk0, double sigma_d) {
    return 2 * A_o * (0.5 * f_vk0 + 0.4 * sigma_d) / 1000;
}

double V_Rd_pb(double VRkpb, double gamma_Mm) {
    return VRkpb / gamma_Mm;
}

bool bothEdgesConfined(const Layout& layout) {
    return layout.edge1.confined && layout.edge2.confined && layout.edge1.confinementTicked &&
           layout.edge2.confinementTicked;
}

namespace {

SteelShearCheck steelShearCheck(const MasonryInput& input, const Certification& cert,
                                const LoadSpreading& loads) {
    SteelShearCheck steel;
    steel.withLeverArm =
        shearWithLeverArm(input.leverArm.leverCase, millimetres(input.rod.d), input.leverArm.e1);
    if (steel.withLeverArm) steel.M_Rk_s = leverArmBendingResistance(cert, loads.Nmax);
    steel.VRks = cert.VRks;
    steel.gamma_Ms_V = cert.gamma_Ms_V;
    steel.VRds = V_Rd_s(carried(steel.VRks), steel.gamma_Ms_V);
    steel.VhSd = loads.Vmax;
    // No bending resistance left: verified against 0, the row fails whatever the shear.
    steel.bendingUsedUp = steel.withLeverArm && steel.M_Rk_s == 0;
    steel.betaVs = steel.bendingUsedUp ? Ratio{std::numeric_limits<double>::infinity(), RatioColour::red}
                                       : ratioOf(steel.VhSd, steel.VRds);
    return steel;
}

LocalBrickCheck localBrickCheck(const MasonryInput& input, const Certification& cert,
                                const LoadSpreading& loads) {
    const Layout& layout = input.layout;
    LocalBrickCheck local;
    local.VRkb = cert.VRkb;
    local.alpha_j = alpha_j_V(input.joints);
    // As the brick breakout: the most loaded body sets how many bodies the group shear may meet.
    const int alpha_g_V = alpha_g(layout.n, layout.s1, layout.s2, cert.s_cr_V);
    local.VgSd = loads.VgSd_locale;
    local.VgSd_body = mostLoadedBodyValue(anchorShears(loads), layout.n, layout.s1, layout.s2, cert.s_cr_V);
    local.alpha_g_V = alpha_g_eff(alpha_g_V, local.VgSd, local.VgSd_body);
    local.gamma_Mm = gamma_Mm;
    local.VRdb = groupResistance(local.VRkb, local.alpha_j, alpha_g_V, local.alpha_g_V, local.gamma_Mm);
    local.betaVb = ratioOf(local.VgSd, local.VRdb);
    return local;
}

// The check at one examined edge; nothing when the edge distance it needs is missing.
std::optional<BrickEdgeCheck> edgeCheckAt(const MasonryInput& input, const EdgeCandidate& candidate) {
    const bool towards = candidate.V_towards != 0;
    const auto n = static_cast<int>(input.layout.n);
    BrickEdgeCheck check;
    check.governing = candidate.side;
    check.alpha_j = alpha_j_edge();
    check.alpha_g_V = n;
    check.gamma_Mm_V = gamma_Mm;
    check.VgSd = candidate.VgSd;
    if (input.unit.type == UnitType::solidBrick) {
        check.solidBrickFormula = true;
        check.k = k_edge(towards);
        check.d_nom = millimetres(input.rod.d);
        check.h_ef = input.layout.h_ef;
        check.f_b = input.unit.f_b;
        const EdgeDistance used =
            c_edge(candidate.edge->c, input.joints, towards, input.layout.h, input.unit.h_b);
        check.c = used.c;
        check.cFrom = used.from;
        if (!(check.c > 0)) return std::nullopt;
        // The solid-brick resistance is that of one anchor; the group factor is shown only.
        check.VRkc = V_Rk_c_solidBrick(check.k, check.d_nom, check.h_ef, check.f_b, check.c);
        check.VRdc = carried(check.VRkc) / check.gamma_Mm_V;
    } else {
        check.c = candidate.edge->c;
        check.VRkc = V_Rk_c_perAnchor(check.c, towards);
        check.VRdc = n * carried(check.VRkc) / check.gamma_Mm_V;
    }
    check.betaVc = ratioOf(check.VgSd, check.VRdc);
    return check;
}

} // namespace

ShearOutcome shearChecks(const MasonryInput& input, const Certification& cert, const MasonryValues& masonry,
                         const LoadSpreading& loads) {
    const Layout& layout = input.layout;
    ShearChecks checks;

    checks.steel = steelShearCheck(input, cert, loads);

    checks.localBrick = localBrickCheck(input, cert, loads);

    // An edge is examined when it is not confined and the wall ends on that side: the upper and
    // lower edges as the side edges, whatever the confinement of the others. The side edges come
    // last so that they keep the check on equal ratios, edge 2 before edge 1 as before; of the
    // upper and lower edges, edge 4.
    const EdgeCandidate candidates[] = {
        {EdgeSide::edge3, &layout.edge3, loads.V2kP, loads.VTOTedge3},
        {EdgeSide::edge4, &layout.edge4, loads.V2kN, loads.VTOTedge4},
        {EdgeSide::edge1, &layout.edge1, loads.V1kN, loads.VTOTc1},
        {EdgeSide::edge2, &layout.edge2, loads.V1kP, loads.VTOTc3},
    };
    std::optional<BrickEdgeCheck> governing;
    for (const EdgeCandidate& candidate : candidates) {
        if (candidate.edge->confined || candidate.edge->c == 0) continue;
        // Without shear towards it the edge has the ratio 0 and needs no distance.
        if (candidate.VgSd == 0) continue;
        const std::optional<BrickEdgeCheck> check = edgeCheckAt(input, candidate);
        if (!check) return stopped({StopReason::missingJointDistance});
        if (!governing || check->betaVc.value >= governing->betaVc.value) governing = check;
    }
    // No examined edge, or no shear towards any: nothing to check at the edges.
    if (governing) checks.brickEdge = *governing;

    // The pushing out of one brick keeps to the side edges.
    if (!bothEdgesConfined(layout)) {
        BrickPushOutCheck push;
        push.A_o = masonry.A_o;
        push.f_vk0 = masonry.f_vk0;
        push.VRkpb = V_Rk_pb(push.A_o, push.f_vk0, input.actions.sigma_d);
        push.gamma_Mm_V = gamma_Mm;
        push.VRdpb = V_Rd_pb(carried(push.VRkpb), push.gamma_Mm_V);
        push.VgSd = loads.VgSd_estrazione;
        push.betaVpb = ratioOf(push.VgSd, push.VRdpb);
        checks.brickPushOut = push;
    }
    return checks;
}

} // namespace tenacor::masonry::verification
