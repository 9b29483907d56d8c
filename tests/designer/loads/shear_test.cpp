// Anchor shears with the torsion of the group, the group shear and the shear towards each edge,
// against the statics worked out by hand.
#include "designer/loads/kernel/load_distribution.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace tenacor::designer;
using loads::nodeIndex;

namespace {

TEST(AnchorShears, EqualSharesAndTorsionPerpendicularToTheRadius) {
    // One anchor: 3 and 4 kN give 5 kN; a torsion takes nothing on it.
    auto s = loads::anchorShears(loads::groupFrame(1, 0, 0), {3, 4, 0, 0, 7});
    EXPECT_DOUBLE_EQ(s.V[0], 5);
    // Two anchors 200 apart, 2 kNm: sum r² = 2 x 100² = 20000 mm²; 2 x 0.1 / 0.02 = 10 kN in
    // direction 2, + on the c1 side, - on the c3 side.
    s = loads::anchorShears(loads::groupFrame(2, 200, 100), {0, 0, 0, 0, 2});
    EXPECT_NEAR(s.V2[nodeIndex(1, 1)], 10, 1e-12);
    EXPECT_NEAR(s.V2[nodeIndex(1, 2)], -10, 1e-12);
    EXPECT_DOUBLE_EQ(s.V1[nodeIndex(1, 1)], 0);
    EXPECT_NEAR(s.V[nodeIndex(1, 2)], 10, 1e-12);
    // Four anchors 200 x 200, 4 kNm: sum r² = 80000 mm², 4 / 0.08 x 0.1 = 5 kN each way.
    s = loads::anchorShears(loads::groupFrame(4, 200, 200), {0, 0, 0, 0, 4});
    EXPECT_NEAR(s.V1[nodeIndex(1, 1)], 5, 1e-12); // top row pushed towards edge 3
    EXPECT_NEAR(s.V2[nodeIndex(1, 1)], 5, 1e-12); // left column towards edge 2
    EXPECT_NEAR(s.V1[nodeIndex(2, 2)], -5, 1e-12);
    EXPECT_NEAR(s.V2[nodeIndex(2, 2)], -5, 1e-12);
    EXPECT_NEAR(s.V[nodeIndex(1, 2)], 5 * std::sqrt(2.0), 1e-12);
    // Four anchors, 10 kN in direction 1: 2.5 kN each.
    s = loads::anchorShears(loads::groupFrame(4, 200, 200), {10, 0, 0, 0, 0});
    for (const int k : {0, 1, 3, 4})
        EXPECT_DOUBLE_EQ(s.V[k], 2.5);
    // Eccentric shears make a torsion: 10 kN at 100 mm is +1 kNm in direction 1, -1 kNm in direction 2.
    const auto f = loads::groupFrame(4, 200, 200);
    const auto byTorsion = loads::anchorShears(f, {0, 0, 0, 0, 1});
    const auto byV1 = loads::anchorShears(f, {10, 0, 100, 0, 0});
    const auto byV2 = loads::anchorShears(f, {0, 10, 0, 100, 0});
    EXPECT_NEAR(byV1.V1[0] - 2.5, byTorsion.V1[0], 1e-12);
    EXPECT_NEAR(byV2.V1[0], -byTorsion.V1[0], 1e-12);
    // Eight anchors: the centre carries nothing.
    s = loads::anchorShears(loads::groupFrame(8, 100, 100), {8, 8, 0, 0, 3});
    EXPECT_DOUBLE_EQ(s.V[nodeIndex(2, 2)], 0);
    EXPECT_NEAR(s.V1[nodeIndex(2, 1)], 1, 1e-12); // middle row: no torsion share in direction 1
}

TEST(GroupShear, ResultantAngleAndPryOutShear) {
    const auto one = loads::groupFrame(1, 0, 0);
    // Totals 3 and -4: alfa = atan(-0.75), the resultant 5 with the sign of the direction-2 total.
    auto g = loads::groupShear(one, loads::anchorShears(one, {3, -4, 0, 0, 0}));
    EXPECT_NEAR(g.alfa, -0.6435011087932844, 1e-12);
    EXPECT_DOUBLE_EQ(g.VTOTk, -5);
    ASSERT_TRUE(g.VgSd_pryout);
    EXPECT_DOUBLE_EQ(*g.VgSd_pryout, 5);
    // Direction 1 alone: the resultant is that total and the angle a right angle.
    g = loads::groupShear(one, loads::anchorShears(one, {-12, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(g.VTOTk, -12);
    EXPECT_DOUBLE_EQ(g.alfa, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(*g.VgSd_pryout, 12);
    // Direction 2 alone, and no shear at all: angle 0, whatever an earlier run found.
    g = loads::groupShear(one, loads::anchorShears(one, {0, 7, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(g.alfa, 0);
    EXPECT_DOUBLE_EQ(g.VTOTk, 7);
    g = loads::groupShear(one, loads::anchorShears(one, {0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(g.alfa, 0);
    EXPECT_DOUBLE_EQ(g.VTOTk, 0);
    EXPECT_DOUBLE_EQ(*g.VgSd_pryout, 0);
    // Two anchors in a row with torsion only: column sums +10 and -10, the one row sum 0.
    const auto two = loads::groupFrame(2, 200, 100);
    g = loads::groupShear(two, loads::anchorShears(two, {0, 0, 0, 0, 2}));
    EXPECT_NEAR(g.V2kc[0], 10, 1e-12);
    EXPECT_NEAR(g.V2kc[1], -10, 1e-12);
    EXPECT_NEAR(g.VTOTk, 0, 1e-12);
    // The two shears act against each other and cancel in the resultant: pry-out is left to the
    // verification, anchor by anchor.
    EXPECT_FALSE(g.VgSd_pryout);
    // Four anchors with torsion only: rows and columns both change sign, so pry-out is left to the
    // verification.
    const auto four = loads::groupFrame(4, 200, 200);
    g = loads::groupShear(four, loads::anchorShears(four, {0, 0, 0, 0, 4}));
    EXPECT_NEAR(g.V1kr[0], 10, 1e-12);
    EXPECT_NEAR(g.V1kr[1], -10, 1e-12);
    EXPECT_FALSE(g.VgSd_pryout);
}

TEST(GroupShear, PryoutOfTheWholeGroupOnlyWhenNoComponentActsAgainstAnother) {
    // The shear components of the anchors on the nine nodes (0 where no anchor stands).
    const struct {
        loads::NodeValues V1, V2;
        bool oneWay;
    } cases[] = {
        {{}, {}, true},                                         // no shear at all
        {{5, 5}, {}, true},                                     // two anchors pushed the same way
        {{0, 0}, {60, -60}, false},                             // two anchors under a torsion alone
        {{4, 4, 0, 4, 4}, {-1, 1, 0, -1, 1}, false},            // 2 x 2: direction 1 one way, 2 both ways
        {{5, 0, 0, -1, 0, 0, 0, 0, 0}, {2, 0}, false},          // a row sum would hide the -1
        {{3, 0, 0, 3, 0, 0, 3}, {-2, 0, 0, -1, 0, 0, 0}, true}, // three in a column, 0 with either
    };
    for (const auto& k : cases)
        EXPECT_EQ(loads::shearsActOneWay(k.V1, k.V2), k.oneWay) << k.V1[0] << " " << k.V2[0];
}

loads::AnchorShears components(const loads::GroupFrame& f, std::initializer_list<std::pair<int, double>> v1) {
    loads::AnchorShears s;
    for (const auto& [k, v] : v1)
        s.V1[k] = v;
    for (int k = 0; k < 9; ++k)
        s.V[k] = std::hypot(s.V1[k], s.V2[k]);
    (void)f;
    return s;
}

TEST(EdgeShears, SumsEccentricitiesAndActingShearOfEachEdge) {
    // Four anchors, s1 = 100, s2 = 80: columns at x 0 and 100, rows at y 160 and 80, centre (50, 120).
    const auto f = loads::groupFrame(4, 100, 80);
    auto s = components(
        f, {{nodeIndex(1, 1), 2}, {nodeIndex(1, 2), 2}, {nodeIndex(2, 1), 1}, {nodeIndex(2, 2), 1}});
    auto e = loads::edgeShears(f, s, loads::groupShear(f, s));
    EXPECT_DOUBLE_EQ(e.V1kP, 6);
    EXPECT_DOUBLE_EQ(e.V1kN, 0);
    EXPECT_NEAR(e.dc[2], (2 * 160 * 2 + 1 * 80 * 2) / 6.0 - 120, 1e-12);
    EXPECT_DOUBLE_EQ(e.dc[0], -120);
    EXPECT_DOUBLE_EQ(e.dc[1], -50);
    EXPECT_DOUBLE_EQ(e.dc[3], -50);
    EXPECT_DOUBLE_EQ(e.VTOTc[0], 0);
    EXPECT_DOUBLE_EQ(e.VTOTc[1], 4);
    EXPECT_DOUBLE_EQ(e.VTOTc[2], 6);
    EXPECT_DOUBLE_EQ(e.VTOTc[3], 2);

    s = components(
        f, {{nodeIndex(1, 1), 3}, {nodeIndex(1, 2), 3}, {nodeIndex(2, 1), -3}, {nodeIndex(2, 2), -3}});
    e = loads::edgeShears(f, s, loads::groupShear(f, s));
    EXPECT_DOUBLE_EQ(e.dc[2], 40);
    EXPECT_DOUBLE_EQ(e.V1kN, -6);
    EXPECT_DOUBLE_EQ(e.dc[0], -40);
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(e.VTOTc[k], 6);

    // Two anchors with torsion only: +10 at x 0 towards edge 2, -10 at x 200 towards edge 4.
    const auto two = loads::groupFrame(2, 200, 100);
    const auto t = loads::anchorShears(two, {0, 0, 0, 0, 2});
    e = loads::edgeShears(two, t, loads::groupShear(two, t));
    EXPECT_NEAR(e.V2kP, 10, 1e-12);
    EXPECT_NEAR(e.dc[1], -100, 1e-9);
    EXPECT_NEAR(e.dc[3], 100, 1e-9);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(e.VTOTc[k], 10, 1e-12);

    // Edge 3 of three anchors takes column 1; edge 4 the last row.
    const auto three = loads::groupFrame(3, 100, 100);
    const auto v = loads::anchorShears(three, {3, 4, 0, 0, 0});
    e = loads::edgeShears(three, v, loads::groupShear(three, v));
    EXPECT_DOUBLE_EQ(e.dc[1], 0);
    EXPECT_DOUBLE_EQ(e.VTOTc[2], std::hypot(3.0, 4.0)); // 3 towards edge 3 with column 1's 4
    EXPECT_DOUBLE_EQ(e.VTOTc[3], 1);                    // nothing towards edge 4, row 3's 1
}

} // namespace
