// Spreading of the actions over one, two and four anchors, worked out by hand from the linear
// distribution: equal parts, one couple per moment over the lever arm of the group, torsion in
// proportion to the distance from the centroid.
#include "masonry/kernel/anchor_groups.h"
#include "masonry/kernel/load_spreading.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tenacor::masonry::verification {
namespace {

constexpr double tol = 1e-9;

struct SpreadCase {
    const char* name;
    AnchorCount n;
    double s1, s2;
    Actions actions;
    double N[4]; // anchors 1 to 4; absent anchors 0
    double V[4];
    double Nmax, NgSd, Vmax, VgSd;
    double N_pb, V_pb; // pull-out and pushing out of one brick
};

// Solid brick in stretcher position: l_b 240 along the wall face, h_b 60 up the wall.
const MasonryUnit solidBrick{UnitType::solidBrick, UnitPosition::stretcher, 73, 120, 240, 60};

Actions act(double NSd, double eN1, double eN2, double VSd1, double VSd2, double eV1, double eV2, double MSd1,
            double MSd2, double MSd3) {
    return {NSd, eN1, eN2, VSd1, VSd2, eV1, eV2, MSd1, MSd2, MSd3, 0};
}

// The brick breakout takes N+, the sum of the tensions, and the local brick failure the sum of the
// anchors' shears, whatever the spacings: one body of close anchors carries them all. In the solid
// brick two anchors of a row (s1 below l_b 240, every case here) stand in one unit, two of a
// column (s2 of 120 and 200, not below h_b 60) do not: the pull-out and the pushing out of one
// brick take the larger row's sum, compressed anchors counting 0.
TEST(LoadSpreading, AnchorForcesAndActingValues) {
    const double r5 = std::sqrt(5.0), r10 = std::sqrt(10.0), r2 = std::sqrt(2.0);
    const double v1 = std::hypot(2.0, 0.5), v2 = std::hypot(2.0, 1.5);
    // clang-format off
    const SpreadCase cases[] = {
        // name; n, s1, s2; actions NSd eN1 eN2 VSd1 VSd2 eV1 eV2 MSd1 MSd2 MSd3;
        // N and V of anchors 1 to 4; Nmax, brick breakout, Vmax, local brick failure; one brick
        // pulled out, pushed out
        // M1 over two rows: 20/4 +- 1 / (2 * 0.2); N+ = 7.5 + 7.5 + 2.5 + 2.5
        {"four, MSd1", AnchorCount::four, 100, 200, act(20, 0, 0, 0, 0, 0, 0, 1, 0, 0),
         {7.5, 7.5, 2.5, 2.5}, {0, 0, 0, 0}, 7.5, 20, 0, 0, 15, 0},
        // 0.66 / 4 and 0.5 / 4 on each anchor; the brick checks take the whole 0.66 and 0.5
        {"four, equal shares", AnchorCount::four, 120, 120, act(0.66, 0, 0, 0.5, 0, 0, 0, 0, 0, 0),
         {0.165, 0.165, 0.165, 0.165}, {0.125, 0.125, 0.125, 0.125}, 0.165, 0.66, 0.125, 0.5, 0.33, 0.25},
        // eN2 adds NSd * eN2 to M1: 20 * 50 / 1000 = 1 kNm
        {"four, eN2", AnchorCount::four, 100, 200, act(20, 0, 50, 0, 0, 0, 0, 0, 0, 0),
         {7.5, 7.5, 2.5, 2.5}, {0, 0, 0, 0}, 7.5, 20, 0, 0, 15, 0},
        // M2' = -MSd2 = -1 over two columns: left +1 / (2 * 0.1); compressed anchors count 0 in N+
        {"four, MSd2", AnchorCount::four, 100, 200, act(0, 0, 0, 0, 0, 0, 0, 0, 1, 0),
         {5, -5, 5, -5}, {0, 0, 0, 0}, 5, 10, 0, 0, 5, 0},
        // M2' = -1.5 over s1 = 0.15 m
        {"two, MSd2", AnchorCount::two, 150, 0, act(10, 0, 0, 0, 0, 0, 0, 0, 1.5, 0),
         {15, -5, 0, 0}, {0, 0, 0, 0}, 15, 15, 0, 0, 15, 0},
        // M2' = 10 * 30 / 1000 = 0.3 raises the right anchor: 5 +- 2
        {"two, eN1", AnchorCount::two, 150, 0, act(10, 30, 0, 0, 0, 0, 0, 0, 0, 0),
         {3, 7, 0, 0}, {0, 0, 0, 0}, 7, 10, 0, 0, 10, 0},
        {"one", AnchorCount::one, 0, 0, act(8, 0, 0, 3, 4, 0, 0, 0, 0, 0),
         {8, 0, 0, 0}, {5, 0, 0, 0}, 8, 8, 5, 5, 8, 5},
        // one anchor: moments, eccentricities and torsion have no lever arm
        {"one, moments ignored", AnchorCount::one, 0, 0, act(8, 40, 40, 3, 4, 50, 50, 1, 1, 1),
         {8, 0, 0, 0}, {5, 0, 0, 0}, 8, 8, 5, 5, 8, 5},
        // Ip = 2 * 100² = 20000 mm², k = 2 / 0.02 = 100 kN/m, T2 = +-10: the local failure sees both,
        // which the resultant of the group (0) would hide
        {"two, torsion", AnchorCount::two, 200, 0, act(0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
         {0, 0, 0, 0}, {10, 10, 0, 0}, 0, 0, 10, 20, 0, 20},
        {"two, skew shear", AnchorCount::two, 200, 0, act(0, 0, 0, 3, -4, 0, 0, 0, 0, 0),
         {0, 0, 0, 0}, {2.5, 2.5, 0, 0}, 0, 0, 2.5, 5, 0, 5},
        // Mt = 4 * 250 / 1000 = 1; Ip = 4 (50² + 100²) = 50000; k = 20 kN/m; T = (k dy, -k dx)
        {"four, eccentric shear", AnchorCount::four, 100, 200, act(0, 0, 0, 4, 0, 250, 0, 0, 0, 0),
         {0, 0, 0, 0}, {r10, r10, r2, r2}, 0, 0, r10, 2 * r10 + 2 * r2, 0, 2 * r10},
        // VSd2 * eV2 turns the other way: Mt = -(2 * 500) / 1000 = -1
        {"four, torsion from VSd2", AnchorCount::four, 100, 200, act(0, 0, 0, 0, 2, 0, 500, 0, 0, 0),
         {0, 0, 0, 0}, {std::hypot(-2.0, -0.5), std::hypot(-2.0, 1.5), std::hypot(2.0, -0.5), std::hypot(2.0, 1.5)},
         0, 0, v2, 2 * v1 + 2 * v2, 0, v1 + v2},
        // The shears' eccentricities take their sign: with M_Sd,3 0.1 over Ip = 2 * 100² = 0.02 m²,
        // V_Sd,2 2 left of the centroid (eV2 -50) adds 0.1, k = 10 kN/m and T2 = +-1 (1 + 1 and 1 - 1
        // up the wall); right of it (eV2 50) it takes the 0.1 away, 1 and 1.
        {"two, VSd2 left of the centroid", AnchorCount::two, 200, 0, act(0, 0, 0, 0, 2, 0, -50, 0, 0, 0.1),
         {0, 0, 0, 0}, {2, 0, 0, 0}, 0, 0, 2, 2, 0, 2},
        {"two, VSd2 right of the centroid", AnchorCount::two, 200, 0, act(0, 0, 0, 0, 2, 0, 50, 0, 0, 0.1),
         {0, 0, 0, 0}, {1, 1, 0, 0}, 0, 0, 1, 2, 0, 2},
        // V_Sd,1 2 above the centroid (eV1 50) adds 0.1: V1 = 1 and T2 = +-1, hypot(1, 1) on each;
        // below it (eV1 -50), 1 and 1.
        {"two, VSd1 above the centroid", AnchorCount::two, 200, 0, act(0, 0, 0, 2, 0, 50, 0, 0, 0, 0.1),
         {0, 0, 0, 0}, {r2, r2, 0, 0}, 0, 0, r2, 2 * r2, 0, 2 * r2},
        {"two, VSd1 below the centroid", AnchorCount::two, 200, 0, act(0, 0, 0, 2, 0, -50, 0, 0, 0, 0.1),
         {0, 0, 0, 0}, {1, 1, 0, 0}, 0, 0, 1, 2, 0, 2},
        {"four, compressed", AnchorCount::four, 100, 200, act(-10, 0, 0, 0, 0, 0, 0, 0, 0, 0),
         {-2.5, -2.5, -2.5, -2.5}, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0},
        {"four, pure torsion", AnchorCount::four, 100, 200, act(0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
         {0, 0, 0, 0}, {r5, r5, r5, r5}, 0, 0, r5, 4 * r5, 0, 2 * r5},
    };
    // clang-format on
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadSpreading loads = spreadLoads(c.n, c.s1, c.s2, solidBrick, c.actions);
        for (int a = 0; a < 4; ++a) {
            SCOPED_TRACE(a + 1);
            EXPECT_EQ(loads.anchors[a].present, a < static_cast<int>(c.n));
            EXPECT_NEAR(loads.anchors[a].N, c.N[a], tol);
            EXPECT_NEAR(loads.anchors[a].V, c.V[a], tol);
        }
        EXPECT_NEAR(loads.Nmax, c.Nmax, tol);
        EXPECT_NEAR(loads.NgSd_mattone, c.NgSd, tol);
        EXPECT_NEAR(loads.Vmax, c.Vmax, tol);
        EXPECT_NEAR(loads.VgSd_locale, c.VgSd, tol);
        EXPECT_NEAR(loads.NgSd_pullout_mattone, c.N_pb, tol);
        EXPECT_NEAR(loads.VgSd_estrazione, c.V_pb, tol);
        EXPECT_EQ(loads.anyTension, c.Nmax > 0);
        EXPECT_EQ(loads.anyShear, c.Vmax > 0);
    }
}

// Shear towards a side edge: the direction-1 components pointing at it (V1kN, V1kP) with the
// magnitudes of the direction-2 components of every anchor, hypot(P, sum |V2|).
TEST(LoadSpreading, ShearTowardsTheSideEdges) {
    // One anchor: hypot(0, 4) = 4 towards edge 1, hypot(3, 4) = 5 towards edge 2.
    LoadSpreading one = spreadLoads(AnchorCount::one, 0, 0, solidBrick, act(8, 0, 0, 3, 4, 0, 0, 0, 0, 0));
    EXPECT_EQ(one.V1kN, 0);
    EXPECT_EQ(one.V1kP, 3);
    EXPECT_EQ(one.V2kc1, 4);
    EXPECT_EQ(one.V2kAbs, 4);
    EXPECT_EQ(one.VTOTc1, 4);
    EXPECT_EQ(one.VTOTc3, 5);

    // Two anchors in pure torsion: V2 +10 on the left, -10 on the right; both edges see 10 + 10 = 20
    // (the column nearest to each edge alone gave 10).
    LoadSpreading two = spreadLoads(AnchorCount::two, 200, 0, solidBrick, act(0, 0, 0, 0, 0, 0, 0, 0, 0, 2));
    EXPECT_NEAR(two.V2kc1, 10, tol);
    EXPECT_NEAR(two.V2kc2, -10, tol);
    EXPECT_NEAR(two.V2kAbs, 20, tol);
    EXPECT_NEAR(two.VTOTc1, 20, tol);
    EXPECT_NEAR(two.VTOTc3, 20, tol);

    // Two anchors at 100, VSd2 = 2 and MSd3 = 0.2: T2 = +-1000 x 0.2 / 100 = +-2, V2 = 1 + 2 = 3 on
    // the left and 1 - 2 = -1 on the right; both edges see |3| + |-1| = 4 (the right column alone
    // gave 1, less than the group's 2 of VSd2).
    LoadSpreading twisted =
        spreadLoads(AnchorCount::two, 100, 0, solidBrick, act(0, 0, 0, 0, 2, 0, 0, 0, 0, 0.2));
    EXPECT_NEAR(twisted.V2kc1, 3, tol);
    EXPECT_NEAR(twisted.V2kc2, -1, tol);
    EXPECT_NEAR(twisted.VTOTc1, 4, tol);
    EXPECT_NEAR(twisted.VTOTc3, 4, tol);

    // Four anchors, VSd1 = 4 at eV1 = 250: V1 = 3, 3, -1, -1 and V2 = 1, -1, 1, -1 (anchors 1 to 4):
    // V1kN = -2, V1kP = 6, sum |V2| = 4; hypot(2, 4) = sqrt(20) and hypot(6, 4) = sqrt(52).
    LoadSpreading four =
        spreadLoads(AnchorCount::four, 100, 200, solidBrick, act(0, 0, 0, 4, 0, 250, 0, 0, 0, 0));
    EXPECT_NEAR(four.V1kN, -2, tol);
    EXPECT_NEAR(four.V1kP, 6, tol);
    EXPECT_NEAR(four.V2kc1, 2, tol);
    EXPECT_NEAR(four.V2kc2, -2, tol);
    EXPECT_NEAR(four.V2kAbs, 4, tol);
    EXPECT_NEAR(four.VTOTc1, std::sqrt(20.0), tol);
    EXPECT_NEAR(four.VTOTc3, std::sqrt(52.0), tol);
}

// Shear towards the upper and lower edges: the direction-2 components pointing at them (V2kP up,
// V2kN down) with the magnitudes of the direction-1 components of every anchor, hypot(P, sum |V1|).
TEST(LoadSpreading, ShearTowardsTheUpperAndLowerEdges) {
    // One anchor, V_Sd,1 3 and V_Sd,2 4: hypot(4, 3) = 5 towards c3, hypot(0, 3) = 3 along c4.
    LoadSpreading one = spreadLoads(AnchorCount::one, 0, 0, solidBrick, act(8, 0, 0, 3, 4, 0, 0, 0, 0, 0));
    EXPECT_EQ(one.V2kP, 4);
    EXPECT_EQ(one.V2kN, 0);
    EXPECT_EQ(one.V1kAbs, 3);
    EXPECT_EQ(one.VTOTedge3, 5);
    EXPECT_EQ(one.VTOTedge4, 3);
    // Down the wall and to the left: hypot(0, 3) = 3 along c3, hypot(4, 3) = 5 towards c4.
    LoadSpreading down = spreadLoads(AnchorCount::one, 0, 0, solidBrick, act(0, 0, 0, -3, -4, 0, 0, 0, 0, 0));
    EXPECT_EQ(down.V2kN, -4);
    EXPECT_EQ(down.VTOTedge3, 3);
    EXPECT_EQ(down.VTOTedge4, 5);

    // Four anchors, VSd1 = 4 at eV1 = 250 (k = 20 kN/m): V1 = 3, 3, -1, -1 and V2 = 1, -1, 1, -1
    // (anchors 1 to 4): V2kP = 2, V2kN = -2, sum |V1| = 8; hypot(2, 8) = sqrt(68) towards each.
    LoadSpreading four =
        spreadLoads(AnchorCount::four, 100, 200, solidBrick, act(0, 0, 0, 4, 0, 250, 0, 0, 0, 0));
    EXPECT_NEAR(four.V2kP, 2, tol);
    EXPECT_NEAR(four.V2kN, -2, tol);
    EXPECT_NEAR(four.V1kAbs, 8, tol);
    EXPECT_NEAR(four.VTOTedge3, std::sqrt(68.0), tol);
    EXPECT_NEAR(four.VTOTedge4, std::sqrt(68.0), tol);
}

TEST(LoadSpreading, MomentTermsAreDefinedFromTheLayout) {
    EXPECT_NEAR(M1(act(20, 0, 50, 0, 0, 0, 0, 1, 0, 0)), 2, tol);
    EXPECT_NEAR(M2prime(act(10, 30, 0, 0, 0, 0, 0, 0, 1, 0)), -0.7, tol);
    EXPECT_NEAR(Mt(act(0, 0, 0, 4, 2, 250, 500, 0, 0, 1)), 1 + 1 - 1, tol);
    EXPECT_NEAR(Mt(act(0, 0, 0, 4, 2, -250, -500, 0, 0, 1)), 1 - 1 + 1, tol);
    // A couple without a lever arm is never divided by 0: the layout refuses it.
    EXPECT_THROW(spreadLoads(AnchorCount::two, 0, 0, solidBrick, act(10, 0, 0, 0, 0, 0, 0, 0, 1, 0)),
                 std::invalid_argument);
    EXPECT_THROW(spreadLoads(AnchorCount::four, 100, 0, solidBrick, act(10, 0, 0, 0, 0, 0, 0, 1, 0, 0)),
                 std::invalid_argument);
}

TEST(AnchorGroups, GroupFactor) {
    struct Row {
        AnchorCount n;
        double s1, s2, s_cr;
        int alpha_g;
    };
    const Row rows[] = {
        {AnchorCount::one, 0, 0, 160, 1},      {AnchorCount::two, 159, 0, 160, 1},
        {AnchorCount::two, 160, 0, 160, 2},    {AnchorCount::four, 159, 159, 160, 1},
        {AnchorCount::four, 160, 100, 160, 2}, {AnchorCount::four, 100, 160, 160, 2},
        {AnchorCount::four, 160, 160, 160, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.s1);
        SCOPED_TRACE(row.s2);
        EXPECT_EQ(alpha_g(row.n, row.s1, row.s2, row.s_cr), row.alpha_g);
    }
    // The sum of the anchors' values, compressed anchors counting 0; an absent anchor is not read.
    EXPECT_EQ(groupActingValue({1, 4, 3, 2}, AnchorCount::four), 10);
    EXPECT_EQ(groupActingValue({-1, 4, -3, 2}, AnchorCount::four), 6);
    EXPECT_EQ(groupActingValue({-1, -4, 0, 0}, AnchorCount::two), 0);
    EXPECT_EQ(groupActingValue({3, -1, 9, 9}, AnchorCount::two), 3);
    EXPECT_EQ(groupActingValue({-2, 9, 9, 9}, AnchorCount::one), 0);
}

// The breakout bodies: anchors closer than s_cr (250 here) to each other. Four anchors: both
// spacings below, one body; s1 at or beyond, the columns (anchors 1 and 3, 2 and 4); s2 at or beyond,
// the rows (1 and 2, 3 and 4); both, each anchor. The most loaded body carries the largest sum of
// its anchors' values, compressed anchors counting 0.
TEST(AnchorGroups, MostLoadedBreakoutBody) {
    struct Row {
        const char* name;
        AnchorCount n;
        double s1, s2;
        std::array<double, 4> values; // anchors 1 to 4
        double body;
    };
    // clang-format off
    const Row rows[] = {
        {"four, one body: 4 + 3 + 2 + 1", AnchorCount::four, 249, 249, {4, 3, 2, 1}, 10},
        {"four, columns apart: max(4 + 2, 3 + 1)", AnchorCount::four, 250, 120, {4, 3, 2, 1}, 6},
        {"four, rows apart: max(4 + 3, 2 + 1)", AnchorCount::four, 120, 250, {4, 3, 2, 1}, 7},
        {"four, each apart: 4", AnchorCount::four, 250, 1000, {4, 3, 2, 1}, 4},
        {"four, one body, compressed count 0: 4 + 2", AnchorCount::four, 120, 120, {4, -3, 2, -1}, 6},
        {"four, columns apart, compressed: max(4 + 2, 0)", AnchorCount::four, 300, 120, {4, -3, 2, -1}, 6},
        {"four, rows apart, compressed: max(4 + 0, 2 + 0)", AnchorCount::four, 120, 300, {4, -3, 2, -1}, 4},
        {"four, columns apart, the other column: max(0.25 + 0, 0.65 + 0.15)", AnchorCount::four, 250, 120,
         {0.25, 0.65, -0.25, 0.15}, 0.8},
        {"four, all compressed", AnchorCount::four, 250, 120, {-1, -2, -3, -4}, 0},
        {"two, one body: 4 + 3", AnchorCount::two, 249, 0, {4, 3, 9, 9}, 7},
        {"two apart: 4", AnchorCount::two, 250, 0, {4, 3, 9, 9}, 4},
        {"one: itself", AnchorCount::one, 0, 0, {4, 9, 9, 9}, 4},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(mostLoadedBodyValue(row.values, row.n, row.s1, row.s2, 250), row.body);
    }
}

// The anchors that may stand in one unit: two of a row (anchors 1 and 2, 3 and 4) when s1 < l_b,
// two of a column (anchors 1 and 3, 2 and 4) when s2 < h_b, all four with both. The acting value
// is the largest sum of such a set, compressed anchors counting 0. Solid brick in stretcher
// position, l_b 240 and h_b 60; as headers l_b 120.
TEST(AnchorGroups, AnchorsInOneUnit) {
    struct Row {
        const char* name;
        AnchorCount n;
        double s1, s2, l_b, h_b;
        std::array<double, 4> values; // anchors 1 to 4
        double acting;
    };
    // clang-format off
    const Row rows[] = {
        {"four, one unit both ways: 4 + 3 + 2 + 1", AnchorCount::four, 100, 50, 240, 60, {4, 3, 2, 1}, 10},
        {"four, rows share: max(4 + 3, 2 + 1)", AnchorCount::four, 100, 200, 240, 60, {4, 3, 2, 1}, 7},
        {"four, columns share: max(4 + 2, 3 + 1)", AnchorCount::four, 240, 50, 240, 60, {4, 3, 2, 1}, 6},
        {"four, s2 at h_b: rows only", AnchorCount::four, 239, 60, 240, 60, {4, 3, 2, 1}, 7},
        {"four, neither: the largest", AnchorCount::four, 300, 200, 240, 60, {4, 3, 2, 1}, 4},
        {"four, headers: s1 100 < 120", AnchorCount::four, 100, 200, 120, 60, {1, 2, 5, 3}, 8},
        {"four, headers: s1 120 not below 120", AnchorCount::four, 120, 200, 120, 60, {1, 2, 5, 3}, 5},
        {"four, compressed count 0: 4 + 0 + 2 + 0", AnchorCount::four, 100, 50, 240, 60, {4, -3, 2, -1}, 6},
        {"four, compressed, rows: max(4 + 0, 2 + 0)", AnchorCount::four, 100, 200, 240, 60, {4, -3, 2, -1}, 4},
        {"four, compressed, columns: max(4 + 2, 0)", AnchorCount::four, 240, 50, 240, 60, {4, -3, 2, -1}, 6},
        {"two in one unit: 4 + 3", AnchorCount::two, 239, 0, 240, 60, {4, 3, 9, 9}, 7},
        {"two apart: 4", AnchorCount::two, 240, 0, 240, 60, {4, 3, 9, 9}, 4},
        {"two, one compressed: 4 + 0", AnchorCount::two, 100, 0, 240, 60, {4, -3, 9, 9}, 4},
        {"one: itself", AnchorCount::one, 0, 0, 240, 60, {4, 9, 9, 9}, 4},
        {"one compressed: 0", AnchorCount::one, 0, 0, 240, 60, {-2, 9, 9, 9}, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(oneUnitActingValue(row.values, row.n, row.s1, row.s2, row.l_b, row.h_b), row.acting);
    }
}

} // namespace
} // namespace tenacor::masonry::verification
