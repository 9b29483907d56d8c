// Each anchor's pry-out resistance against the published formulas worked by hand
// (N_Rk,c = A_c,N / A0_c,N N0_Rk,c psi_re,N psi_ec,N psi_s,N; N_Rk,p likewise with the bond pair;
// V_Rk,cp = k min(N_Rk,c, N_Rk,p)), the governing anchor with its ties, and the errors.
#include "designer/pryout/kernel/governing_anchor_frame.h"
#include "designer/pryout/kernel/node_resistance.h"
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/pryout.h"

#include <gtest/gtest.h>

using namespace tenacor::designer::pryout;
using tenacor::designer::loads::NodeValues;
using tenacor::designer::verification::CheckError;
using tenacor::designer::verification::psi_re_N;
using tenacor::designer::verification::psi_s_N;

namespace {

constexpr double tol = 1e-9;

TEST(PryoutFactors, ShellSpallingAndEdge) {
    EXPECT_NEAR(psi_re_N(60, true), 0.8, tol);
    EXPECT_NEAR(psi_re_N(100, true), 1, tol);
    EXPECT_NEAR(psi_re_N(150, true), 1, tol);
    EXPECT_NEAR(psi_re_N(0, true), 0.5, tol);
    EXPECT_NEAR(psi_re_N(60, false), 1, tol);
    EXPECT_NEAR(psi_s_N(75, 150), 0.85, tol);
    EXPECT_NEAR(psi_s_N(150, 150), 1, tol);
    EXPECT_NEAR(psi_s_N(300, 150), 1, tol);
    EXPECT_NEAR(psi_s_N(-1000, 150), 0, tol); // never a negative resistance
}

// Four anchors, s1 = 200, s2 = 100, c = 50, 60, 70, 80; cone pair 150 / 300, N0_Rk,c = 30.5,
// h_ef = 60 in a densely reinforced member: psi_re,N = 0.8. Cone areas 150 x 110, 170 x 110,
// 150 x 130, 170 x 130; c_k = 50, 60, 50, 70.
PryoutByAnchorInput fourAnchors() {
    PryoutByAnchorInput in;
    in.group = {4, {50, 60, 70, 80}, 200, 100};
    in.h_ef = 60;
    in.denseReinforcement = true;
    in.c_cr_N = 150;
    in.s_cr_N = 300;
    in.N0_Rk_c = 30.5;
    in.V = {2, 3, 0, 1, 4};
    return in;
}

TEST(PryoutByAnchor, ConeVariant) {
    const auto result = pryoutByAnchor(fourAnchors());
    ASSERT_TRUE(result.ok());
    const auto& v = result.value();
    EXPECT_FALSE(v.bondVariant);
    EXPECT_NEAR(v.psi_re_N, 0.8, tol);
    const double N[] = {16500.0 / 90000 * 30.5 * 0.8 * (0.7 + 0.3 * 50 / 150),
                        18700.0 / 90000 * 30.5 * 0.8 * (0.7 + 0.3 * 60 / 150), 0,
                        19500.0 / 90000 * 30.5 * 0.8 * (0.7 + 0.3 * 50 / 150),
                        22100.0 / 90000 * 30.5 * 0.8 * (0.7 + 0.3 * 70 / 150)};
    for (int k : {1, 2, 4, 5}) {
        const auto& a = v.anchors[k - 1];
        EXPECT_TRUE(a.used) << k;
        EXPECT_NEAR(a.N_Rk_c, N[k - 1], tol) << k;
        EXPECT_NEAR(a.N_Rk, N[k - 1], tol) << k;
        EXPECT_NEAR(a.r, fourAnchors().V[k - 1] / N[k - 1], tol) << k;
    }
    for (int k : {3, 6, 7, 8, 9})
        EXPECT_FALSE(v.anchors[k - 1].used) << k;
    // r = 0.559, 0.722, 0.236, 0.795
    EXPECT_EQ(v.governing, 5);
}

TEST(PryoutByAnchor, BondVariantTakesTheLowerPerAnchor) {
    auto in = fourAnchors();
    // bond pair 60 / 120: c' = 50, 60, 60, 60; s1 clipped to 120 (h1 = 60), h2 = 50:
    // columns 110, 120, rows 110, 110; A0_p,N = 14400. c_k as for the cone.
    in.bond = PryoutByAnchorInput::Bond{60, 120, 6};
    const auto result = pryoutByAnchor(in);
    ASSERT_TRUE(result.ok());
    const auto& v = result.value();
    EXPECT_TRUE(v.bondVariant);
    EXPECT_NEAR(v.psi_re_Np, 0.8, tol);
    const double Np[] = {12100.0 / 14400 * 6 * 0.8 * (0.7 + 0.3 * 50 / 60), 13200.0 / 14400 * 6 * 0.8 * 1, 0,
                         12100.0 / 14400 * 6 * 0.8 * (0.7 + 0.3 * 50 / 60), 13200.0 / 14400 * 6 * 0.8 * 1};
    const bool bond[] = {false, false, false, true,
                         true}; // 3.83 > 3.58, 4.40 > 4.16, 3.83 < 4.23, 4.40 < 5.03
    for (int k : {1, 2, 4, 5}) {
        const auto& a = v.anchors[k - 1];
        EXPECT_NEAR(a.N_Rk_p, Np[k - 1], tol) << k;
        EXPECT_EQ(a.bondGoverns, bond[k - 1]) << k;
        EXPECT_NEAR(a.N_Rk, std::min(a.N_Rk_c, Np[k - 1]), tol) << k;
    }
    EXPECT_NEAR(v.anchors[4].psi_s_Np, 1, tol); // c_k = 70 beyond c_cr,Np = 60
    // r5 = 4 / 4.40 is the largest; V_Rk,cp = k N_Rk of that anchor
    EXPECT_EQ(v.governing, 5);
    EXPECT_NEAR(tenacor::designer::verification::V_Rk_cp(2, v.governingAnchor().N_Rk),
                2 * 13200.0 / 14400 * 6 * 0.8, tol);
}

// One anchor, h_ef 100, the cone pair 150 / 300, 5 kN of shear.
PryoutByAnchorInput oneAnchor(double c1, double N0_Rk_c, PryoutByAnchorInput::Bond bond) {
    PryoutByAnchorInput in;
    in.group = {1, {c1, 0, 0, 0}, 0, 0};
    in.h_ef = 100;
    in.c_cr_N = 150;
    in.s_cr_N = 300;
    in.N0_Rk_c = N0_Rk_c;
    in.bond = bond;
    in.V = {5};
    return in;
}

TEST(PryoutByAnchor, EqualResistancesStayWithTheCone) {
    const auto result = pryoutByAnchor(oneAnchor(0, 20, {150, 300, 20}));
    ASSERT_TRUE(result.ok());
    const auto& a = result->governingAnchor();
    EXPECT_FALSE(a.bondGoverns);
    EXPECT_NEAR(a.N_Rk, 20, tol); // far from edges: the whole reference area, every factor 1
    EXPECT_NEAR(a.r, 0.25, tol);
}

// The area ratio of each anchor is the quotient of its two areas as the frame shows them: one
// anchor 100 from edge 1 with the bond pair of a 12 mm rod, s_cr,Np 339.41 and c_cr,Np 169.71.
// A_p,N = (100 + 169.705) x 339.41 = 91540.57 mm², shown 915.41 cm², over 339.41² = 1151.99 cm²:
// 0.794634 (0.794629 from the unrounded areas); psi_s,Np = 0.7 + 0.3 x 100 / 169.71 = 0.876772,
// N0_Rk,p 56.55: N_Rk,p = 0.794634 x 56.55 x 0.876772 = 39.3991 kN.
TEST(PryoutByAnchor, AreaRatioOfTheAreasAsTheFrameShowsThem) {
    const auto result = pryoutByAnchor(oneAnchor(100, 61.44, {169.71, 339.41, 56.55}));
    ASSERT_TRUE(result.ok());
    const auto& a = result->governingAnchor();
    EXPECT_NEAR(a.A_p_N, 91540.57405, 1e-6);
    EXPECT_NEAR(a.N_Rk_p, 915.41 / 1151.99 * 56.55 * (0.7 + 0.3 * 100 / 169.71), tol);
    EXPECT_NEAR(a.N_Rk_p, 39.3991, 1e-4);
    EXPECT_NEAR(a.N_Rk_c, 750.00 / 900.00 * 61.44 * (0.7 + 0.3 * 100 / 150), tol); // 46.08
    EXPECT_TRUE(a.bondGoverns);
}

// The seismic bond strength lowers the bond term of every anchor, so that another anchor may
// govern. Two anchors 300 apart, anchor 1 at c1 = 60 from edge 1, h_ef 100 in a member of normal
// reinforcement; cone pair 150 / 300, N0_Rk,c 36; bond pair 100 / 200, N0_Rk,p 30, with the seismic
// bond 0,68 x 30 = 20,40. Cone areas 210 x 300 and 300 x 300 over 900 cm², psi_s,N 0,82 and 1
// (anchor 2 is 360 from the edge): N_Rk,c = 0,70 x 36 x 0,82 = 20,664 and 36. Bond areas 160 x 200
// and 200 x 200 over 400 cm², psi_s,Np 0,88 and 1: N_Rk,p = 0,80 x 0,88 N0 = 0,704 N0 and N0. Shears
// 10 and 14,5 kN. Static: 10 / min(20,664, 21,12) = 0,4839 against 14,5 / 30 = 0,4833, anchor 1
// with its cone, 20,66; seismic: 10 / 14,3616 = 0,6963 against 14,5 / 20,40 = 0,7108, anchor 2
// with its bond, 20,40.
TEST(PryoutByAnchor, TheSeismicBondStrengthMayMoveTheGoverningAnchor) {
    PryoutByAnchorInput in;
    in.group = {2, {60, 0, 0, 0}, 300, 0};
    in.h_ef = 100;
    in.denseReinforcement = false;
    in.c_cr_N = 150;
    in.s_cr_N = 300;
    in.N0_Rk_c = 36;
    in.bond = PryoutByAnchorInput::Bond{100, 200, 30};
    in.V = {10, 14.5};
    const ShownBasics shown{36, 900, 30, 400};
    const auto ordinary = ratedAnchorFrame(in, shown);
    const auto seismic = ratedAnchorFrame(in, shown, 20.40);
    ASSERT_TRUE(ordinary.ok() && seismic.ok());
    EXPECT_EQ(ordinary->node, 1);
    EXPECT_EQ(ordinary->set, tenacor::designer::verification::PryoutSet::Cone);
    EXPECT_NEAR(ordinary->N_Rk, 20.66, tol);
    EXPECT_NEAR(ordinary->V, 10, tol);
    EXPECT_EQ(seismic->node, 2);
    EXPECT_EQ(seismic->set, tenacor::designer::verification::PryoutSet::Bond);
    EXPECT_NEAR(seismic->N0_Rk, 20.40, tol);
    EXPECT_NEAR(seismic->N_Rk, 20.40, tol);
    EXPECT_NEAR(seismic->V, 14.5, tol);
}

TEST(PryoutGoverningNode, LargestRatioFirstInLayoutOrder) {
    struct Case {
        int n;
        NodeValues r;
        int governing;
    };
    const Case cases[] = {
        {1, {0.3}, 1},
        {2, {0.5, 0.5}, 1},
        {2, {0.4, 0.5}, 2},
        {3, {0.1, 0, 0, 0.6, 0, 0, 0.6}, 4},
        {4, {0.2, 0.7, 0, 0.7, 0.7}, 2},
        {4, {0.2, 0.6, 0, 0.6, 0.7}, 5},
        {6, {0.2, 0.1, 0, 0.5, 0.5, 0, 0.3, 0.4}, 4},
        {6, {0.2, 0.1, 0, 0.5, 0.5, 0, 0.3, 0.6}, 8},
        {6, {0.4, 0.4, 0, 0.4, 0.4, 0, 0.4, 0.4}, 1},
        {8, {0.1, 0.2, 0.7, 0.4, 0, 0.5, 0.6, 0.2, 0.7}, 3},
        {6, {0.2, 0.1, 0, 0.3, 0.3, 0, 0.9, 0.9}, 7},
        {8, {0.5, 0.8, 0.1, 0.2, 9.9, 0.3, 0.4, 0.1, 0.8}, 2}, // the empty centre takes no part
        {8, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {8, {0.1, 0.2, 0.3, 0.4, 0, 0.5, 0.6, 0.7, 0.8}, 9},
        {5, {1, 2, 3}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(governingNode(c.n, c.r), c.governing) << "n = " << c.n;
}

TEST(PryoutByAnchor, WhatCannotBeComputedIsAnError) {
    struct Case {
        const char* name;
        PryoutByAnchorInput in;
        const char* quantity;
        CheckError::Kind kind;
    };
    auto with = [](auto change) {
        auto in = fourAnchors();
        in.bond = PryoutByAnchorInput::Bond{60, 120, 6};
        change(in);
        return in;
    };
    using K = CheckError::Kind;
    const Case cases[] = {
        {"empty c_cr,N", with([](auto& in) { in.c_cr_N.reset(); }), "c_cr,N", K::Missing},
        {"zero s_cr,N", with([](auto& in) { in.s_cr_N = 0; }), "s_cr,N", K::NotPositive},
        {"empty c_cr,Np", with([](auto& in) { in.bond->c_cr_Np.reset(); }), "c_cr,Np", K::Missing},
        {"zero s_cr,Np", with([](auto& in) { in.bond->s_cr_Np = 0; }), "s_cr,Np", K::NotPositive},
        {"no basic cone resistance", with([](auto& in) { in.N0_Rk_c.reset(); }), "N0_Rk,c", K::Missing},
        {"no basic bond resistance", with([](auto& in) { in.bond->N0_Rk_p.reset(); }), "N0_Rk,p", K::Missing},
        {"zero basic cone resistance", with([](auto& in) { in.N0_Rk_c = 0; }),
         "N_Rk,c (ancorante / anchor 1)", K::NotPositive},
        {"zero basic bond resistance", with([](auto& in) { in.bond->N0_Rk_p = 0; }),
         "N_Rk,p (ancorante / anchor 1)", K::NotPositive},
        {"five anchors", with([](auto& in) { in.group.n = 5; }), "n", K::Missing},
    };
    for (const auto& c : cases) {
        const auto result = pryoutByAnchor(c.in);
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error().kind.quantity, c.quantity) << c.name;
        EXPECT_EQ(result.error().kind.kind, c.kind) << c.name;
    }
}

} // namespace
