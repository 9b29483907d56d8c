// The clauses of the tension, shear and combined checks, each against values worked out by hand
// from the ETAG 029 Annex C formulas.
#include "masonry/kernel/anchor_groups.h"
#include "masonry/kernel/combined_check.h"
#include "masonry/kernel/masonry_verification.h"
#include "masonry/kernel/ratio.h"
#include "masonry/kernel/shear_checks.h"
#include "masonry/kernel/steel_resistances.h"
#include "masonry/kernel/tension_checks.h"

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
    using enum EdgeDistanceFrom;
    struct Row {
        bool filled;
        double thickness, d_min;
        bool towards;
        double h_b, c0, c;
        EdgeDistanceFrom from;
    };
    // h 120: h / 1.5 = 80; h_b 60: h_b / 3 = 20, h_b 300: 100
    const Row rows[] = {
        {true, 5, 0, true, 60, 100, 100, sideEdge},        // thin filled joints: the wall's end
        {true, 10, 60, true, 60, 100, 60, verticalJoint},  // thick joints: the vertical joint is nearer
        {true, 10, 300, true, 60, 100, 100, sideEdge},     // the wall's end is nearer than the joint
        {true, 10, 100, true, 60, 100, 100, sideEdge},     // as near as the joint: still the wall's end
        {false, 5, 60, false, 60, 100, 60, verticalJoint}, // dry joints, shear along the edge
        {false, 5, 60, true, 60, 100, 20, unitHeight},     // dry joints, shear towards the edge: h_b / 3
        {false, 5, 15, true, 60, 100, 15, verticalJoint},
        {false, 5, 300, true, 300, 100, 80, wallThickness}, // min(100, 300, 80, 100): h / 1.5
    };
    for (const Row& row : rows) {
        Joints joints;
        joints.filled = row.filled;
        joints.thickness = row.thickness;
        joints.d_min = row.d_min;
        const EdgeDistance used = c_edge(row.c0, joints, row.towards, 120, row.h_b);
        EXPECT_EQ(used.c, row.c) << row.d_min;
        EXPECT_EQ(used.from, row.from) << row.d_min;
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

// A row's ratio is the acting value as computed over the resistance as its box shows it: a load
// rounded to two decimals would hide up to 0,005 of it.
TEST(Ratios, TheActingValueUnroundedOverTheShownResistance) {
    struct Row {
        double acting, resistance; // unrounded
        double ratio;              // acting / shown resistance
        RatioColour colour;
    };
    const Row rows[] = {
        // One d8 rod in "Forato", joints filled: N_Rd,p = 0,6 x 1 / 2,5 = 0,24; N_Sd 0,2449 shows
        // 0,24, but 0,2449 / 0,24 = 1,0204 is 2 % over: 1,02, red (0,24 / 0,24 read a green 1,00).
        {0.2449, 0.24, 1.0204166666666667, RatioColour::red},
        // Plastered, alpha_j 0,75: N_Rd,p = 0,6 x 0,75 / 2,5 = 0,18; 0,1849 / 0,18 = 1,0272, red.
        {0.1849, 0.18, 1.0272222222222223, RatioColour::red},
        // 0,894 / 4,15 = 0,2154 shows 0,22 (0,89 / 4,15 = 0,2145 showed 0,21).
        {0.894, 4.146, 0.894 / 4.15, RatioColour::green},
        // 1,004 over 0.996 shown 1,00 is 1,004, red; 1,00 / 1,00 read a green 1,00.
        {1.004, 0.996, 1.004, RatioColour::red},
        {0.999, 0.996, 0.999, RatioColour::green},
        // An acting value that shows 0,00 is a loaded check: 0,004 / 2,00 = 0,002, green.
        {0.004, 2.0, 0.002, RatioColour::green},
        // A resistance that shows 0,00 is carried unrounded rather than divided by 0.
        {0.5, 0.004, 0.5 / 0.004, RatioColour::red},
        // One that shows less than 0,10 too: 0,01 over 0.006 (shown 0,01) is 1.67, red, not 1,00.
        {0.01, 0.006, 0.01 / 0.006, RatioColour::red},
        // From 0,10 the shown resistance is divided: 0,0951 / 0,10 = 0,951.
        {0.0951, 0.0951, 0.951, RatioColour::green},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.acting);
        const Ratio r = ratioOf(row.acting, row.resistance);
        EXPECT_NEAR(r.value, row.ratio, 1e-12);
        EXPECT_EQ(r.colour, row.colour);
    }
    EXPECT_EQ(asShown(2.675), 2.68); // the box's rounding, not the binary value's 2.67499...
    EXPECT_EQ(asShown(-0.125), -0.13);
}

TEST(Ratios, RoundedDown) {
    struct Row {
        double x, down;
    };
    const Row rows[] = {
        {2.248069469178417, 2.24},
        {1.356, 1.35},
        {0.999, 0.99},
        {1.31, 1.31},
        // Two decimals already: binary noise (2.26 x 100 = 225.99999999999997) costs nothing.
        {2.26, 2.26},
        {0.29, 0.29},
        {4 - 4e-16, 4},
        {2, 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(roundedDown(row.x), row.down) << row.x;
}

// The group against alpha_g,eff breakout bodies. alpha_g,eff = min(alpha_g, group load / most loaded
// body's load), rounded down to two decimals; the resistance R_k alpha_j alpha_g,eff / 2,5 is rounded
// down with it, so that the group ratio is never below the most loaded body's own.
TEST(GroupClauses, EffectiveGroupFactorAndResistance) {
    struct Row {
        const char* name;
        int alpha_g;
        double groupLoad, bodyLoad; // kN
        double R_k, alpha_j;        // kN, -
        double alpha_g_eff, resistance;
    };
    // clang-format off
    const Row rows[] = {
        // Four d12 in "Forato" (1,5 kN) each apart, two rods 1,0078 and two 0,125 kN:
        // 2,2656 / 1,0078 = 2,248, 2,24; 1,5 x 1 x 2,24 / 2,5 = 1,344, 1,34.
        {"four apart, unequal", 4, 2.2655644370746373, 1.0077822185373186, 1.5, 1, 2.24, 1.34},
        // 1,3583 / 0,601 = 2,2601: 2,26; 1,5 x 2,26 / 2,5 = 1,356 is rounded down to 1,35 (1,36 would
        // give 1,3583 / 1,36 = 0,9988, green, while the body carries 0,601 / 0,60 = 1,0017).
        {"four apart, the resistance rounded down", 4, 1.3583, 0.601, 1.5, 1, 2.26, 1.35},
        // Two pairs, 1,05 kN in all and 0,80 on the heavier pair: 1,3125, 1,31; 0,786, 0,78.
        {"two pairs, unequal", 2, 1.05, 0.8, 1.5, 1, 1.31, 0.78},
        // Equal bodies keep alpha_g and the resistance of whole bodies: 3,5 x 0,75 x 2 / 2,5 = 2,1.
        {"two equal pairs", 2, 0.66, 0.33, 3.5, 0.75, 2, 2.1},
        {"four equal", 4, 4, 1, 1.5, 1, 4, 2.4},
        {"one body", 1, 5, 5, 0.6, 0.75, 1, 0.18},
        // Bodies that carry nothing: the group load is 0 too; alpha_g stays.
        {"nothing carried", 4, 0, 0, 1.5, 1, 4, 2.4},
        {"nothing carried, pairs", 2, 0, 0, 0.9, 1, 2, 0.72},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double eff = alpha_g_eff(row.alpha_g, row.groupLoad, row.bodyLoad);
        EXPECT_EQ(eff, row.alpha_g_eff);
        EXPECT_NEAR(groupResistance(row.R_k, row.alpha_j, row.alpha_g, eff, 2.5), row.resistance, 1e-12);
    }
}

// The combined check adds the rows' ratios unrounded and colours the sum against 1,2 for the solid
// brick, 1,0 for the other units: two ratios just below their rounding no longer hide up to 0,01.
TEST(CombinedClause, TheSumOfTheUnroundedRatiosAgainstTheUnitsLimit) {
    struct Row {
        const char* name;
        UnitType unit;
        double betaN, betaV; // unrounded
        double betaNmax, betaVmax, sum;
        RatioColour colour;
    };
    // clang-format off
    const Row rows[] = {
        // 0,60499 + 0,60499 = 1,20998 shows 0,60 + 0,60 = 1,21, red (from the shown ratios 1,20, green).
        {"solid brick just above", UnitType::solidBrick, 0.60499, 0.60499, 0.60499, 0.60499, 1.20998, RatioColour::red},
        {"solid brick at the limit", UnitType::solidBrick, 0.6, 0.6, 0.6, 0.6, 1.2, RatioColour::green},
        // Other units: 0,50499 + 0,50499 = 1,00998, red.
        {"hollow brick just above", UnitType::hollowBrick, 0.50499, 0.50499, 0.50499, 0.50499, 1.00998, RatioColour::red},
        {"hollow brick below", UnitType::hollowBrick, 0.49999, 0.5, 0.49999, 0.5, 0.99999, RatioColour::green},
        // 4,444 + 0,994 = 5,438 shows 5,44 (the shown 4,44 + 0,99 gave 5,43).
        {"large", UnitType::hollowBrick, 4.444, 0.994, 4.444, 0.994, 5.438, RatioColour::red},
        // A loaded check whose ratio shows 0,01 counts 0,01: 0,30 + 0,01.
        {"tiny shear ratio", UnitType::hollowBrick, 0.3, 0.001, 0.3, 0.01, 0.31, RatioColour::green},
        {"small shear ratio", UnitType::hollowBrick, 0.3, 0.007, 0.3, 0.01, 0.31, RatioColour::green},
        // 0,996 + 0,004 counts 0,996 + 0,01 = 1,006, red, as the boxes 1,00 + 0,01 read.
        {"tiny ratio at the limit", UnitType::hollowBrick, 0.996, 0.004, 0.996, 0.01, 1.006, RatioColour::red},
        // The limit by unit: 1,2 for the solid brick, 1,0 for the others.
        {"solid brick above", UnitType::solidBrick, 0.61, 0.6, 0.61, 0.6, 1.21, RatioColour::red},
        {"solid brick just below", UnitType::solidBrick, 0.6, 0.5999999, 0.6, 0.5999999, 1.1999999, RatioColour::green},
        // Both show 0,60, but 0,60 + 0,6000001 is above 1,2.
        {"solid brick a little above", UnitType::solidBrick, 0.6, 0.6000001, 0.6, 0.6000001, 1.2000001, RatioColour::red},
        {"solid brick 0,6049", UnitType::solidBrick, 0.6, 0.6049, 0.6, 0.6049, 1.2049, RatioColour::red},
        {"hollow brick at the limit", UnitType::hollowBrick, 0.5, 0.5, 0.5, 0.5, 1, RatioColour::green},
        {"hollow brick above", UnitType::hollowBrick, 0.51, 0.5, 0.51, 0.5, 1.01, RatioColour::red},
        {"porotherm at the solid brick's limit", UnitType::porotherm25, 0.6, 0.6, 0.6, 0.6, 1.2, RatioColour::red},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TensionChecks tension;
        tension.steel.betaNs = {row.betaN / 2, RatioColour::green};
        tension.brickBreakout.betaNb = {row.betaN, RatioColour::green};
        ShearChecks shear;
        shear.localBrick.betaVb = {row.betaV / 3, RatioColour::green};
        BrickPushOutCheck push;
        push.betaVpb = {row.betaV, RatioColour::green};
        shear.brickPushOut = push;
        const CombinedCheck combined = combinedCheck(row.unit, tension, shear);
        EXPECT_NEAR(combined.betaNmax, row.betaNmax, 1e-12);
        EXPECT_NEAR(combined.betaVmax, row.betaVmax, 1e-12);
        EXPECT_NEAR(combined.betaNV.value, row.sum, 1e-12);
        EXPECT_EQ(combined.betaNV.colour, row.colour);
        EXPECT_EQ(combined.limit, row.unit == UnitType::solidBrick ? 1.2 : 1.0);
    }
    EXPECT_EQ(countedRatio({0, RatioColour::neutral}), 0);
}

TEST(CombinedClause, AShearCheckNotRequiredCountsZero) {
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
