// The clauses of the tension, shear and combined checks, each against values worked out by hand
// from the ETAG 029 Annex C formulas.
#include "masonry/verification/combined_check.h"
#include "masonry/verification/masonry_verification.h"
#include "masonry/verification/ratio.h"
#include "masonry/verification/shear_checks.h"
#include "masonry/verification/steel_resistances.h"
#include "masonry/verification/tension_checks.h"

#include <gtest/gtest.h>

namespace tenacor::masonry::verification {
namespace {

constexpr double tol = 1e-9;

TEST(TensionClauses, PullOutOfOneBrick) {
    // l_b 240, b_b 120, h_b 60, f_vk0 0.2, sigma_d 0.5: A_o = 28800, A_v = 7200 mm²;
    // 2 * 28800 * (0.1 + 0.2) = 17280 N, with the head joint + 7200 * 0.2 = 1440 N.
    EXPECT_NEAR(N_Rk_pb(28800, 7200, 0.2, 0.5, false), 17.28, tol);
    EXPECT_NEAR(N_Rk_pb(28800, 7200, 0.2, 0.5, true), 18.72, tol);
    EXPECT_NEAR(N_Rd_pb(17.28, 2.5), 6.912, tol);
}

TEST(TensionClauses, JointFactor) {
    struct Row {
        bool plastered, filled;
        double d_min, c_min, alpha_j;
    };
    const Row rows[] = {
        {true, true, 0, 50, 0.75},      {false, true, 0, 100, 1},    {false, true, 300, 100, 1},
        {false, false, 100, 100, 0.75}, {false, false, 101, 100, 1}, {false, false, 40, 50, 0.75},
    };
    for (const Row& row : rows) {
        Joints joints;
        joints.plasteredWall = row.plastered;
        joints.filled = row.filled;
        joints.d_min = row.d_min;
        EXPECT_EQ(alpha_j_N(joints, row.c_min), row.alpha_j) << row.d_min;
        EXPECT_EQ(alpha_j_V(joints), row.plastered ? 0.75 : 1);
    }
    EXPECT_EQ(alpha_j_edge(), 1);
    // Plastered wall: N_Rk,p 2.5 kN gives 2.5 * 0.75 / 2.5.
    EXPECT_NEAR(N_Rd_p(2.5, 0.75, 2.5), 0.75, tol);
    EXPECT_NEAR(N_Rd_b(1.5, 1, 4, 2.5), 2.4, tol);
    EXPECT_NEAR(V_Rd_b(3.5, 0.75, 2, 2.5), 2.1, tol);
}

TEST(SteelClauses, LeverArm) {
    EXPECT_FALSE(shearWithLeverArm(LeverArmCase::withoutLeverArm, 8, 50));
    EXPECT_TRUE(shearWithLeverArm(LeverArmCase::nonBearingLayer, 8, 0));
    EXPECT_FALSE(shearWithLeverArm(LeverArmCase::bearingLayer, 10, 5)); // e1 = d / 2
    EXPECT_TRUE(shearWithLeverArm(LeverArmCase::bearingLayer, 10, 5.5));
    // d12 A4-70, e1 10: 92 / (6 + 10); d10 5.8, e1 5.5: 37 / 10.5
    EXPECT_NEAR(V_Rk_s_leverArm(1, 92, 12, 10), 5.75, tol);
    EXPECT_NEAR(V_Rk_s_leverArm(1, 37, 10, 5.5), 37 / 10.5, tol);
    EXPECT_NEAR(V_Rk_s_leverArm(2, 37, 10, 5.5), 74 / 10.5, tol);
}

TEST(SteelClauses, BendingResistanceReducedByTension) {
    struct Row {
        double M0, N_Sd, N_Rd_s, M_Rk_s;
    };
    const Row rows[] = {
        {92, 0, 31.05, 92}, // no tension
        {19, -4, 12, 19},   // compression does not raise it
        {19, 6, 12, 9.5},   // half the tension resistance used
        {19, 12, 12, 0},    // all of it
        {19, 15, 12, 0},    // more: clipped, never negative
    };
    for (const Row& row : rows)
        EXPECT_NEAR(M_Rk_s(row.M0, row.N_Sd, row.N_Rd_s), row.M_Rk_s, tol) << row.N_Sd;
    EXPECT_NEAR(N_Rd_s(26, 1.9), 13.684210526, 1e-8);
    EXPECT_NEAR(V_Rd_s(9, 1.25), 7.2, tol);
}

TEST(ShearClauses, SolidBrickEdge) {
    // d 8, h_ef 80, f_b 73, c 100: 0.25 * sqrt(8) * 10^0.2 * sqrt(73) * 1000 / 1000
    const double towards = V_Rk_c_solidBrick(k_edge(true), 8, 80, 73, 100);
    const double along = V_Rk_c_solidBrick(k_edge(false), 8, 80, 73, 100);
    EXPECT_NEAR(towards, 9.5752, 1e-4);
    EXPECT_NEAR(towards / 2.5, 3.8301, 1e-4);
    EXPECT_NEAR(along, 17.2353, 1e-4);
    EXPECT_NEAR(along / 2.5, 6.8941, 1e-4);
    EXPECT_EQ(k_edge(true), 0.25);
    EXPECT_EQ(k_edge(false), 0.45);
}

TEST(ShearClauses, EdgeDistanceUsedForTheSolidBrick) {
    struct Row {
        bool filled;
        double thickness, d_min;
        bool towards;
        double c0, c;
    };
    // h 120 and h_b 60: h / 1.5 = 80, h_b / 3 = 20
    const Row rows[] = {
        {true, 5, 0, true, 100, 100},    // thin filled joints: the wall's end
        {true, 10, 60, true, 100, 60},   // thick joints: the vertical joint is nearer
        {true, 10, 300, true, 100, 100}, // the wall's end is nearer than the joint
        {false, 5, 60, false, 100, 60},  // dry joints, shear along the edge
        {false, 5, 60, true, 100, 20},   // dry joints, shear towards the edge: h_b / 3
        {false, 5, 15, true, 100, 15},
    };
    for (const Row& row : rows) {
        Joints joints;
        joints.filled = row.filled;
        joints.thickness = row.thickness;
        joints.d_min = row.d_min;
        EXPECT_EQ(c_edge(row.c0, joints, row.towards, 120, 60), row.c) << row.d_min;
    }
}

TEST(ShearClauses, OtherUnitsEdgePerAnchor) {
    EXPECT_NEAR(V_Rk_c_perAnchor(100, true), 1.25, tol);
    EXPECT_NEAR(V_Rk_c_perAnchor(130, true), 1.5, tol);
    EXPECT_NEAR(V_Rk_c_perAnchor(250, true), 2.5, tol);
    EXPECT_NEAR(V_Rk_c_perAnchor(400, true), 2.5, tol);
    EXPECT_NEAR(V_Rk_c_perAnchor(100, false), 2.5, tol);
}

TEST(ShearClauses, PushingOutOfOneBrick) {
    // The same friction whatever the joints: 2 * 28800 * (0.1 + 0.2) / 1000
    EXPECT_NEAR(V_Rk_pb(28800, 0.2, 0.5), 17.28, tol);
    EXPECT_NEAR(V_Rd_pb(17.28, 2.5), 6.912, tol);
}

TEST(Ratios, ColourByTheUnroundedValue) {
    EXPECT_EQ(ratioColour(0, 1), RatioColour::neutral);
    EXPECT_EQ(ratioColour(0.004, 1), RatioColour::green);
    EXPECT_EQ(ratioColour(1, 1), RatioColour::green);
    EXPECT_EQ(ratioColour(1.004, 1), RatioColour::red); // shows 1,00 but fails
    EXPECT_EQ(shownRatio(0.004), 0.01);
    EXPECT_EQ(shownRatio(0.005), 0.005);
    EXPECT_EQ(shownRatio(0.99), 0.99);
}

TEST(Ratios, FromTheShownValues) {
    struct Row {
        double acting, resistance; // unrounded
        double ratio;              // shown acting / shown resistance
        RatioColour colour;
    };
    const Row rows[] = {
        // 0,89 / 4,15 = 0.2145 shows 0,21 (0.894 / 4.146 = 0.2156 would show 0,22).
        {0.894, 4.146, 0.89 / 4.15, RatioColour::green},
        // 2,24 / 2,53 = 0.8854 (2.236 / 2.527 = 0.8848).
        {2.236, 2.527, 2.24 / 2.53, RatioColour::green},
        // 1.004 / 0.996 = 1.008 is shown 1,00 / 1,00 = 1, within the limit; 1.006 / 1.004 = 1.002
        // is shown 1,01 / 1,00, red.
        {1.004, 0.996, 1.0, RatioColour::green},
        {1.006, 1.004, 1.01, RatioColour::red},
        // An acting value that shows 0,00 is a loaded check: 0,00 over the resistance, green.
        {0.004, 2.0, 0.0, RatioColour::green},
        // A resistance that shows 0,00 is carried unrounded rather than divided by 0.
        {0.5, 0.004, 0.5 / 0.004, RatioColour::red},
        // One that shows less than 0,10 too: 0,01 over 0.006 (shown 0,01) is 1.67, red, not 1,00.
        {0.01, 0.006, 0.01 / 0.006, RatioColour::red},
        // From 0,10 the shown resistance is divided: 0,10 / 0,10 (0.0951 / 0.0951 would be 1).
        {0.0951, 0.0951, 1.0, RatioColour::green},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.acting);
        const Ratio r = ratioOf(row.acting, row.resistance);
        EXPECT_NEAR(r.value, row.ratio, 1e-12);
        EXPECT_EQ(r.colour, row.colour);
    }
    EXPECT_EQ(asShown(2.675), 2.68); // the box's rounding, not the binary value's 2.67499...
    EXPECT_EQ(asShown(-0.125), -0.13);
    EXPECT_EQ(shownRatioValue({0.004, RatioColour::green}), 0.01);
    EXPECT_EQ(shownRatioValue({0.2145, RatioColour::green}), 0.21);
}

TEST(CombinedClause, TheSumOfTheShownRatios) {
    // 4.444 shows 4,44 and 0.994 shows 0,99: the sum shown is 5,43, not the 5,44 of 5.438.
    TensionChecks tension;
    tension.pullOut.betaNp = {4.444, RatioColour::red};
    ShearChecks shear;
    shear.steel.betaVs = {0.994, RatioColour::green};
    const CombinedCheck combined = combinedCheck(UnitType::hollowBrick, tension, shear);
    EXPECT_EQ(combined.betaNmax, 4.44);
    EXPECT_EQ(combined.betaVmax, 0.99);
    EXPECT_EQ(combined.betaNV.value, 5.43);
    EXPECT_EQ(combined.betaNV.colour, RatioColour::red);
    // A ratio shown 0,01 for a tiny load counts 0,01 in the sum.
    tension.pullOut.betaNp = {0.3, RatioColour::green};
    shear.steel.betaVs = {0.001, RatioColour::green};
    EXPECT_EQ(combinedCheck(UnitType::hollowBrick, tension, shear).betaNV.value, 0.31);
}

TEST(CombinedClause, LimitByUnit) {
    struct Row {
        UnitType type;
        double betaN, betaV;
        RatioColour colour;
    };
    const Row rows[] = {
        {UnitType::solidBrick, 0.6, 0.6, RatioColour::green},
        {UnitType::solidBrick, 0.61, 0.6, RatioColour::red},
        // The shown ratios are added: 0,60 + 0,60 = 1,20, within the limit.
        {UnitType::solidBrick, 0.6, 0.6000001, RatioColour::green},
        {UnitType::solidBrick, 0.6, 0.6049, RatioColour::green},
        {UnitType::solidBrick, 0.6, 0.605, RatioColour::red}, // shows 0,61: 1,21
        {UnitType::hollowBrick, 0.5, 0.5, RatioColour::green},
        {UnitType::hollowBrick, 0.51, 0.5, RatioColour::red},
        {UnitType::porotherm25, 0.6, 0.6, RatioColour::red},
    };
    for (const Row& row : rows) {
        TensionChecks tension;
        tension.steel.betaNs = {row.betaN / 2, RatioColour::green};
        tension.brickBreakout.betaNb = {row.betaN, RatioColour::green};
        ShearChecks shear;
        shear.localBrick.betaVb = {row.betaV / 3, RatioColour::green};
        BrickPushOutCheck push;
        push.betaVpb = {row.betaV, RatioColour::green};
        shear.brickPushOut = push;
        const CombinedCheck combined = combinedCheck(row.type, tension, shear);
        EXPECT_NEAR(combined.betaNmax, row.betaN, 0.006);
        EXPECT_NEAR(combined.betaVmax, row.betaV, 0.006);
        EXPECT_NEAR(combined.betaNV.value, row.betaN + row.betaV, 0.006);
        EXPECT_EQ(combined.betaNV.colour, row.colour) << row.betaN << " + " << row.betaV;
    }
    // A shear check that is not required counts 0.
    TensionChecks tension;
    tension.pullOut.betaNp = {0.3, RatioColour::green};
    ShearChecks shear;
    shear.steel.betaVs = {0.2, RatioColour::green};
    const CombinedCheck combined = combinedCheck(UnitType::solidBrick, tension, shear);
    EXPECT_EQ(combined.betaVmax, 0.2);
    EXPECT_EQ(combined.limit, 1.2);
}

} // namespace
} // namespace tenacor::masonry::verification
