// Every result row of a verification against an independent computation from the ETAG 029
// Annex C formulas, over a table of groups that reaches every unit, diameter, steel class and
// lever-arm case, every joint factor, every group factor and every clip of the edge distance.
// The loads are concentric, so each anchor carries N_Sd / n and V_Sd / n.
#include "masonry/kernel/masonry_verification.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace tenacor::masonry::verification {
namespace {

// Published values, written out again for the reference.
struct UnitData {
    double f_b, b, l, h;
    double N_Rk[3];           // d8, d10, d12
    double s_cr, s_cr_header; // s_cr,N = s_cr,V
};
const UnitData unitData[] = {
    {73, 120, 240, 60, {1.5, 2.5, 3}, 0, 0}, // solid brick: s_cr 20 d
    {18.3, 120, 240, 120, {3.5, 4, 5}, 240, 120},  {5.3, 120, 250, 250, {0.6, 1.5, 1.5}, 250, 250},
    {4, 195, 555, 275, {0.9, 0.9, 0.6}, 555, 555}, {15, 238, 373, 250, {2, 2, 2.5}, 373, 373},
    {12, 115, 240, 71, {3, 4, 4}, 240, 115},
};
struct SteelData {
    double NRks, VRks, M0;
};
const SteelData steelData[3][3] = {
    {{18, 9, 19}, {22, 11, 22}, {26, 13, 26}},
    {{29, 15, 37}, {35, 17, 45}, {41, 20, 52}},
    {{42, 21, 65}, {51, 25, 79}, {59, 30, 92}},
};

struct Case {
    const char* name;
    UnitType unit;
    UnitPosition position;
    RodDiameter d;
    SteelClass steel;
    LeverArmCase lever;
    double e1;
    AnchorCount n;
    double s1, s2;
    bool filled;
    double thickness;
    bool plastered;
    double d_min;
    SideEdge edge1, edge2;
    double NSd, VSd1, VSd2, sigma_d;
    MortarClass mortar;
    double h; // mm, wall thickness; 0: the unit's width
};

struct Expected {
    double NRds, NRdp, NRdb, NgSd, NRdpb, NgSd_pb;
    double VRds, VRdb, VgSd;
    bool edge;
    double VRdc, VgSd_edge, c;
    bool pushOut;
    double VRdpb, VgSd_pb;
};

// A value as its two-decimal box shows it.
double shown(double x) {
    return std::round(x * 100) / 100;
}
// What the next step takes of a resistance: its shown value, or the value itself when it shows
// less than 0,10.
double carried(double x) {
    return std::fabs(shown(x)) < 0.10 ? x : shown(x);
}
// A row's ratio: the acting value unrounded over the carried resistance (the lever-arm case below:
// 0,1 over 0.0452, shown 0,05, is 2.21, not 2,00).
double ratio(double acting, double resistance) {
    return acting / carried(resistance);
}
// What a ratio counts in the combined check: unrounded, at least the 0,01 that a loaded row shows.
double counted(double r) {
    return r > 0 ? std::max(r, 0.01) : 0;
}

int di(RodDiameter d) {
    return d == RodDiameter::d8 ? 0 : d == RodDiameter::d10 ? 1 : 2;
}

Expected reference(const Case& c, MasonryInput& input) {
    const UnitData& u = unitData[static_cast<int>(c.unit)];
    const double d = static_cast<int>(c.d);
    const bool solid = c.unit == UnitType::solidBrick;
    const bool header = c.position == UnitPosition::header;
    const double b_b = header ? u.l : u.b;
    const double l_b = header ? u.b : u.l;
    const double h_b = u.h;
    const double h_ef = solid ? (d == 8 ? 80 : d == 10 ? 85 : 95) : 85;
    const double c_min = solid ? 50 : (d == 12 ? 120 : 100);
    const double s_cr = solid ? 20 * d : header ? u.s_cr_header : u.s_cr;
    const double N_Rk = u.N_Rk[di(c.d)];
    const int n = static_cast<int>(c.n);

    input.unit = {c.unit, c.position, u.f_b, b_b, l_b, h_b};
    input.joints = {c.filled, c.mortar, c.thickness, c.plastered, c.d_min};
    input.rod = {c.d, c.steel};
    input.leverArm = {c.lever, c.e1, 1};
    const double h = c.h > 0 ? c.h : b_b;
    input.layout = {c.n,     c.s1, c.s2, solid ? 50.0 : (d == 12 ? 120.0 : 100.0), c_min, h_ef, h, c.edge1,
                    c.edge2, {},   {}};
    input.actions.NSd = c.NSd;
    input.actions.VSd1 = c.VSd1;
    input.actions.VSd2 = c.VSd2;
    input.actions.sigma_d = c.sigma_d;

    Expected e{};
    const double N = c.NSd / n;                      // kN per anchor
    const double V = std::hypot(c.VSd1, c.VSd2) / n; // kN per anchor
    const SteelData& steel = steelData[di(c.d)][static_cast<int>(c.steel)];
    const bool stainless = c.steel == SteelClass::a4_70;
    e.NRds = steel.NRks / (stainless ? 1.9 : 1.5);

    // Joint factor: plastered 0.75; dry joints near the vertical joints 0.75.
    const double alpha_j = c.plastered ? 0.75 : c.filled ? 1 : (c.d_min <= c_min ? 0.75 : 1);
    // Anchors act apart at or beyond s_cr; with four anchors each spacing separates on its own.
    int parts = 1;
    if (n == 2 && c.s1 >= s_cr) parts = 2;
    if (n == 4) parts = (c.s1 >= s_cr ? 2 : 1) * (c.s2 >= s_cr ? 2 : 1);
    e.NRdp = N_Rk * alpha_j / 2.5;
    e.NRdb = N_Rk * alpha_j * parts / 2.5;
    // The breakout takes the tension of every anchor, whether the group acts as one body or apart.
    e.NgSd = n * std::max(N, 0.0);
    const double f_vk0 = c.mortar == MortarClass::m5ToM9 ? (solid ? 0.2 : 0.15) : (solid ? 0.3 : 0.2);
    const double A_o = l_b * b_b, A_v = h_b * b_b;
    e.NRdpb =
        carried((2 * A_o * (0.5 * f_vk0 + 0.4 * c.sigma_d) + (c.filled ? A_v * f_vk0 : 0)) / 1000) / 2.5;
    // One unit holds two anchors of a row when s1 < l_b and two of a column when s2 < h_b; with equal
    // shares it carries that many anchors' loads.
    const int inOneUnit = (n >= 2 && c.s1 < l_b ? 2 : 1) * (n == 4 && c.s2 < h_b ? 2 : 1);
    e.NgSd_pb = inOneUnit * std::max(N, 0.0);

    const bool lever =
        c.lever == LeverArmCase::nonBearingLayer || (c.lever == LeverArmCase::bearingLayer && c.e1 > d / 2);
    // The bending resistance left by the tension against the shown N_Rd,s.
    const double VRks =
        lever ? steel.M0 * std::max(0.0, 1 - std::max(N, 0.0) / shown(e.NRds)) / (d / 2 + c.e1) : steel.VRks;
    e.VRds = carried(VRks) / (stainless ? 1.56 : 1.25);
    e.VRdb = N_Rk * (c.plastered ? 0.75 : 1) * parts / 2.5;
    e.VgSd = n * V;

    const bool bothConfined =
        c.edge1.confined && c.edge2.confined && c.edge1.confinementTicked && c.edge2.confinementTicked;
    e.pushOut = !bothConfined;
    e.VRdpb = carried(2 * A_o * (0.5 * f_vk0 + 0.4 * c.sigma_d) / 1000) / 2.5;
    e.VgSd_pb = inOneUnit * V;

    // Edge: shear towards each side edge from the direction-1 components pointing at it and the
    // magnitudes of the direction-2 components of all anchors, here |VSd2 / n| n times.
    const double V2along = std::fabs(c.VSd2);
    const double towards1 = c.VSd1 < 0 ? c.VSd1 : 0;
    const double towards2 = c.VSd1 > 0 ? c.VSd1 : 0;
    double best = 0;
    for (int side = 0; side < 2 && !bothConfined; ++side) {
        const SideEdge& edge = side == 0 ? c.edge1 : c.edge2;
        const double Vp = side == 0 ? towards1 : towards2;
        const double acting = std::hypot(Vp, V2along);
        if (edge.confined || edge.c == 0 || acting == 0) continue;
        double cUsed = edge.c, VRdc;
        if (solid) {
            if (c.thickness > 5 || !c.filled) cUsed = std::min(cUsed, c.d_min);
            if (Vp != 0 && !c.filled) cUsed = std::min({cUsed, h / 1.5, h_b / 3});
            const double k = Vp != 0 ? 0.25 : 0.45;
            VRdc = carried(k * std::sqrt(d) * std::pow(h_ef / d, 0.2) * std::sqrt(u.f_b) *
                           std::pow(cUsed, 1.5) / 1000) /
                   2.5;
        } else {
            const double v = Vp == 0 || cUsed >= 250 ? 2.5 : 1.25 + 1.25 * (cUsed - 100) / 150;
            VRdc = n * carried(v) / 2.5;
        }
        const double edgeRatio = ratio(acting, VRdc);
        if (edgeRatio >= best && edgeRatio > 0) {
            best = edgeRatio;
            e.edge = true;
            e.VRdc = VRdc;
            e.VgSd_edge = acting;
            e.c = cUsed;
        }
    }
    return e;
}

constexpr auto S = UnitPosition::stretcher;
constexpr auto H = UnitPosition::header;
constexpr auto L1 = LeverArmCase::withoutLeverArm;
constexpr auto L2 = LeverArmCase::nonBearingLayer;
constexpr auto L3 = LeverArmCase::bearingLayer;
constexpr SideEdge none{0, false, true};
constexpr SideEdge confined{100, true, true};
SideEdge at(double c) {
    return {c, false, true};
}

// clang-format off
// name; unit, position, d, class; lever-arm case, e1; n, s1, s2; joints filled, thickness, plastered,
// d_min; edges 1 and 2; NSd, VSd1, VSd2, sigma_d; mortar, wall thickness (0: the unit's width)
const Case cases[] = {
    {"solid d8 5.8, one, filled, edge along",
     UnitType::solidBrick, S, RodDiameter::d8, SteelClass::class58,
     L1, 0, AnchorCount::one, 0, 0, true, 5, false, 0,
     at(100), at(100), 1, 0, 1, 0.5, MortarClass::m5ToM9, 0},
    {"solid d10 6.8, two apart, dry near the joint, towards edge 1: h_b / 3",
     UnitType::solidBrick, H, RodDiameter::d10, SteelClass::class68,
     L2, 20, AnchorCount::two, 200, 0, false, 5, false, 60,
     at(80), none, 3, -2, 0, 0, MortarClass::m10ToM20, 0},
    {"solid d12 A4-70, four together, thick joints: d_min",
     UnitType::solidBrick, S, RodDiameter::d12, SteelClass::a4_70,
     L3, 5, AnchorCount::four, 100, 150, true, 10, false, 70,
     none, at(90), 8, 4, 0, 0.2, MortarClass::m5ToM9, 0},
    {"solid d12 5.8, bearing layer with lever arm, dry far from the joint: h / 1.5",
     UnitType::solidBrick, H, RodDiameter::d12, SteelClass::class58,
     L3, 12, AnchorCount::one, 0, 0, false, 5, false, 200,
     at(150), at(250), 2, 1.5, 0.5, 0, MortarClass::m5ToM9, 24},
    {"double UNI d8, plastered, four apart both ways",
     UnitType::doubleUniBrick, S, RodDiameter::d8, SteelClass::a4_70,
     L3, 4, AnchorCount::four, 240, 300, true, 5, true, 0,
     at(130), confined, 6, -3, 1, 0.1, MortarClass::m10ToM20, 0},
    {"double UNI header d8, four with columns apart",
     UnitType::doubleUniBrick, H, RodDiameter::d8, SteelClass::class68,
     L1, 0, AnchorCount::four, 130, 110, true, 5, false, 0,
     at(250), at(300), 10, 2, 2, 0, MortarClass::m5ToM9, 0},
    {"hollow brick d12, four in one unit both ways, shear along edge 1",
     UnitType::hollowBrick, S, RodDiameter::d12, SteelClass::a4_70,
     L1, 0, AnchorCount::four, 120, 120, true, 5, false, 0,
     at(150), none, 0.66, 0.5, 0.2, 0, MortarClass::m5ToM9, 0},
    {"hollow brick d10, two together, shear towards edge 2 at 130",
     UnitType::hollowBrick, S, RodDiameter::d10, SteelClass::class58,
     L2, 15, AnchorCount::two, 120, 0, true, 5, false, 0,
     none, at(130), 1, 2, 0, 0, MortarClass::m10ToM20, 0},
    {"brique creuse d12, dry joints with d_min above c_min, edge at 120",
     UnitType::briqueCreuseRc40, S, RodDiameter::d12, SteelClass::class58,
     L1, 0, AnchorCount::two, 600, 0, false, 5, false, 130,
     at(120), at(400), 0.5, -1, 0, 0.3, MortarClass::m5ToM9, 0},
    {"porotherm d8, four with rows apart, shear along the edges",
     UnitType::porotherm25, S, RodDiameter::d8, SteelClass::class68,
     L2, 0, AnchorCount::four, 100, 400, true, 8, false, 150,
     at(100), at(100), 2, 0, 3, 0, MortarClass::m5ToM9, 0},
    {"HLz header d10, one, dry joints with d_min at c_min, edge at 260",
     UnitType::hlzB1Nf, H, RodDiameter::d10, SteelClass::a4_70,
     L2, 30, AnchorCount::one, 0, 0, false, 5, false, 100,
     none, at(260), 0.4, 0.8, 0, 0, MortarClass::m10ToM20, 0},
    {"HLz d12, both edges confined, within every limit",
     UnitType::hlzB1Nf, S, RodDiameter::d12, SteelClass::class58,
     L1, 0, AnchorCount::two, 240, 0, true, 5, false, 0,
     {120, true, true}, {120, true, true}, 0.5, 0.3, 0.3, 0, MortarClass::m5ToM9, 0},
    {"solid d8, lever arm nearly used up by tension",
     UnitType::solidBrick, S, RodDiameter::d8, SteelClass::class58,
     L2, 10, AnchorCount::one, 0, 0, true, 5, false, 0,
     none, none, 11.5, 0.1, 0, 0, MortarClass::m5ToM9, 0},
};
// clang-format on

TEST(ReferenceRows, EveryCheckRow) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MasonryInput input;
        const Expected e = reference(c, input);
        const VerificationOutcome outcome = verifyMasonryAnchorage(input);
        ASSERT_TRUE(outcome.ok()) << outcome.error().english;
        const Verification* v = &outcome.value();
        const double N = c.NSd / static_cast<int>(c.n);
        const double V = std::hypot(c.VSd1, c.VSd2) / static_cast<int>(c.n);
        constexpr double tol = 1e-9;

        ASSERT_TRUE(v->tension);
        const TensionChecks& t = *v->tension;
        EXPECT_NEAR(t.steel.NRds, e.NRds, tol);
        EXPECT_NEAR(t.steel.betaNs.value, ratio(N, e.NRds), tol);
        EXPECT_NEAR(t.pullOut.NRdp, e.NRdp, tol);
        EXPECT_NEAR(t.pullOut.betaNp.value, ratio(N, e.NRdp), tol);
        EXPECT_NEAR(t.brickBreakout.NRdb, e.NRdb, tol);
        EXPECT_NEAR(t.brickBreakout.NgSd, e.NgSd, tol);
        EXPECT_NEAR(t.brickBreakout.betaNb.value, ratio(e.NgSd, e.NRdb), tol);
        EXPECT_NEAR(t.brickPullOut.NRdpb, e.NRdpb, tol);
        EXPECT_NEAR(t.brickPullOut.NgSd, e.NgSd_pb, tol);
        EXPECT_NEAR(t.brickPullOut.betaNpb.value, ratio(e.NgSd_pb, e.NRdpb), tol);

        ASSERT_TRUE(v->shear);
        const ShearChecks& s = *v->shear;
        EXPECT_NEAR(s.steel.VRds, e.VRds, tol);
        EXPECT_NEAR(s.steel.betaVs.value, ratio(V, e.VRds), tol);
        EXPECT_NEAR(s.localBrick.VRdb, e.VRdb, tol);
        EXPECT_NEAR(s.localBrick.VgSd, e.VgSd, tol);
        EXPECT_NEAR(s.localBrick.betaVb.value, ratio(e.VgSd, e.VRdb), tol);

        const auto* edge = std::get_if<BrickEdgeCheck>(&s.brickEdge);
        ASSERT_EQ(edge != nullptr, e.edge);
        if (edge) {
            EXPECT_NEAR(edge->VRdc, e.VRdc, tol);
            EXPECT_NEAR(edge->VgSd, e.VgSd_edge, tol);
            EXPECT_NEAR(edge->betaVc.value, ratio(e.VgSd_edge, e.VRdc), tol);
            EXPECT_EQ(edge->solidBrickFormula, c.unit == UnitType::solidBrick);
            EXPECT_NEAR(edge->c, e.c, tol);
        }
        const auto* push = std::get_if<BrickPushOutCheck>(&s.brickPushOut);
        ASSERT_EQ(push != nullptr, e.pushOut);
        if (push) {
            EXPECT_NEAR(push->VRdpb, e.VRdpb, tol);
            EXPECT_NEAR(push->VgSd, e.VgSd_pb, tol);
            EXPECT_NEAR(push->betaVpb.value, ratio(e.VgSd_pb, e.VRdpb), tol);
        }

        ASSERT_TRUE(v->combined);
        // The combined check adds the rows' ratios unrounded.
        const double betaN = std::max({counted(ratio(N, e.NRds)), counted(ratio(N, e.NRdp)),
                                       counted(ratio(e.NgSd, e.NRdb)), counted(ratio(e.NgSd_pb, e.NRdpb))});
        const double betaV = std::max({counted(ratio(V, e.VRds)), counted(ratio(e.VgSd, e.VRdb)),
                                       edge ? counted(ratio(e.VgSd_edge, e.VRdc)) : 0,
                                       push ? counted(ratio(e.VgSd_pb, e.VRdpb)) : 0});
        EXPECT_NEAR(v->combined->betaNV.value, betaN + betaV, tol);
        const double limit = c.unit == UnitType::solidBrick ? 1.2 : 1.0;
        EXPECT_EQ(v->combined->betaNV.colour, betaN + betaV > limit ? RatioColour::red : RatioColour::green);
        for (const Ratio* r : {&t.steel.betaNs, &t.pullOut.betaNp, &t.brickBreakout.betaNb,
                               &t.brickPullOut.betaNpb, &s.steel.betaVs, &s.localBrick.betaVb})
            EXPECT_EQ(r->colour, r->value > 1 ? RatioColour::red : RatioColour::green);
    }
}

} // namespace
} // namespace tenacor::masonry::verification
