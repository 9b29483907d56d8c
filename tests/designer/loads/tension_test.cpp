// Anchor tensions by each method, against the statics of the group worked out by hand.
#include "designer/loads/kernel/load_distribution.h"
#include "designer/section/kernel/plate_section.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tenacor::designer;
using loads::nodeIndex;

namespace {

double N(const loads::NodeValues& v, int i, int j) {
    return v[nodeIndex(i, j)];
}

TEST(GroupFrame, CentreOfEachLayout) {
    const struct {
        int n;
        double xG, yG;
    } cases[] = {{1, 0, 400}, {2, 50, 400}, {3, 0, 200}, {4, 50, 300}, {6, 50, 200}, {8, 100, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto f = loads::groupFrame(c.n, 100, 200);
        EXPECT_DOUBLE_EQ(f.xG, c.xG);
        EXPECT_DOUBLE_EQ(f.yG, c.yG);
    }
    EXPECT_EQ(loads::grid(5).rows, 0);
}

TEST(TensionMethod, ByLeverArmCaseAndTotalMoments) {
    const struct {
        const char* what;
        int testCase;
        loads::AxialActions a;
        loads::TensionMethod method;
    } cases[] = {
        {"no moment", 1, {80, 0, 0, 0, 0}, loads::TensionMethod::Uniform},
        // M2 = 0 - 50 x 100 / 1000 = -5 kNm.
        {"eccentric force", 1, {50, 100, 0, 0, 0}, loads::TensionMethod::Solver},
        // M1 = 2 - 50 x 40 / 1000 = 0.
        {"eccentricity cancels the moment", 2, {50, 0, -40, 2, 0}, loads::TensionMethod::Uniform},
        {"bearing layer with a moment", 3, {10, 0, 0, 1, 0}, loads::TensionMethod::Solver},
        {"stand-off", 4, {10, 0, 0, 0, 0}, loads::TensionMethod::Linear},
        {"stand-off clamped", 5, {10, 0, 0, 3, 0}, loads::TensionMethod::Linear},
        {"no case chosen", 0, {10, 0, 0, 0, 0}, loads::TensionMethod::Linear},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loads::tensionMethod(c.testCase, c.a), c.method) << c.what;
}

TEST(UniformTensions, EveryAnchorItsShareAndNoneOnTheEmptyCentre) {
    const auto f = loads::groupFrame(8, 100, 100);
    const auto t = loads::uniformTensions(f, 80);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_DOUBLE_EQ(N(t, i, j), i == 2 && j == 2 ? 0 : 10);
    // A compression is borne by the concrete under the plate: no rod takes any of it.
    const auto compressed = loads::uniformTensions(loads::groupFrame(3, 100, 100), -30);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(N(compressed, i, 1), 0) << i;
}

TEST(LinearTensions, MomentSharesOnEachSideOfTheCentreLines) {
    // Four anchors, M_Sd,1 = 10 kNm over s2 = 200 mm: 10 / (0.2 x 2) = 25 kN on each anchor of a row.
    auto t = loads::linearTensions(loads::groupFrame(4, 200, 200), {0, 0, 0, 10, 0});
    EXPECT_DOUBLE_EQ(N(t, 1, 1), 25);
    EXPECT_DOUBLE_EQ(N(t, 1, 2), 25);
    EXPECT_DOUBLE_EQ(N(t, 2, 1), -25);
    // A positive M_Sd,2 pushes the column with the largest x; N e_N,1 pulls it: 12 kN at 100 mm
    // against 6 kNm: (1.2 - 6) / (0.2 x 2) = -12 kN on column 2, then 12 / 4 = 3 kN each.
    t = loads::linearTensions(loads::groupFrame(4, 200, 200), {12, 100, 0, 0, 6});
    EXPECT_DOUBLE_EQ(N(t, 1, 1), 3 + 12);
    EXPECT_DOUBLE_EQ(N(t, 2, 2), 3 - 12);
    // Six anchors: the middle row takes no share of M1; the outer rows 12 / (2 x 0.15 x 2) = 20 kN.
    t = loads::linearTensions(loads::groupFrame(6, 100, 150), {0, 0, 0, 12, 0});
    EXPECT_DOUBLE_EQ(N(t, 1, 2), 20);
    EXPECT_DOUBLE_EQ(N(t, 2, 1), 0);
    EXPECT_DOUBLE_EQ(N(t, 3, 2), -20);
    // One row does not take M1 (e_N,2 included); one anchor takes N_Sd whatever the moments.
    t = loads::linearTensions(loads::groupFrame(2, 100, 150), {30, 0, 50, 7, 0});
    EXPECT_DOUBLE_EQ(N(t, 1, 1), 15);
    EXPECT_DOUBLE_EQ(N(t, 1, 2), 15);
    t = loads::linearTensions(loads::groupFrame(1, 0, 0), {9, 100, 100, 7, 7});
    EXPECT_DOUBLE_EQ(N(t, 1, 1), 9);
    // Eight anchors: the centre holds nothing; the middle column none of M2.
    t = loads::linearTensions(loads::groupFrame(8, 100, 100), {80, 0, 0, 0, 3});
    EXPECT_DOUBLE_EQ(N(t, 2, 2), 0);
    EXPECT_DOUBLE_EQ(N(t, 1, 2), 10);
    EXPECT_DOUBLE_EQ(N(t, 1, 3), 10 - 3 / (0.2 * 3));
}

TEST(LinearTensions, MomentsThatTheGroupHasNoLeverFor) {
    const struct {
        const char* what;
        int n;
        double s1, s2;
        loads::AxialActions a;
        bool M1, M2;
    } cases[] = {
        {"one row under M1", 2, 100, 100, {0, 0, 0, 5, 0}, true, false},
        {"one row under M2", 2, 100, 100, {0, 0, 0, 0, 5}, false, false},
        {"one column under M2", 3, 100, 100, {0, 0, 0, 0, 5}, false, true},
        {"one anchor, N off centre both ways", 1, 0, 0, {10, 20, 30, 0, 0}, true, true},
        // 2 - 20 x 100 / 1000 = 0.
        {"a moment that the eccentricity cancels", 1, 0, 0, {20, 0, -100, 2, 0}, false, false},
        {"rows that coincide", 4, 100, 0, {0, 0, 0, 1, 0}, true, false},
        {"a ring of eight", 8, 100, 100, {10, 20, 30, 4, 5}, false, false},
    };
    for (const auto& c : cases) {
        const auto m = loads::momentsWithoutLever(loads::groupFrame(c.n, c.s1, c.s2), c.a);
        EXPECT_EQ(m.M1, c.M1) << c.what;
        EXPECT_EQ(m.M2, c.M2) << c.what;
    }
}

TEST(SolverTensions, StressesOfTheSteelPointsOnTheirAnchors) {
    // Stress -k on steel point k: the anchor of point k carries 157 k / 1000 kN.
    const std::vector<double> stresses = {-1, -2, -3, -4, -5, -6, -7, -8};
    const auto point = [](double T) { return T * 1000 / 157; };
    auto f = loads::groupFrame(4, 100, 100);
    // Plain orientation: point 1 at the bottom left, (2, 1); point 4 at (1, 2).
    auto t = loads::solverTensions(f, std::span(stresses).first(4), 157, false);
    EXPECT_DOUBLE_EQ(point(N(t, 2, 1)), 1);
    EXPECT_DOUBLE_EQ(point(N(t, 1, 2)), 4);
    EXPECT_DOUBLE_EQ(point(N(t, 1, 1)), 3);
    // Group A: each node takes the point at the place mirrored through the centre.
    t = loads::solverTensions(f, std::span(stresses).first(4), 157, true);
    EXPECT_DOUBLE_EQ(point(N(t, 2, 1)), 4);
    EXPECT_DOUBLE_EQ(point(N(t, 1, 2)), 1);
    // Two anchors in group A; three anchors plain, bottom first.
    t = loads::solverTensions(loads::groupFrame(2, 100, 100), std::span(stresses).first(2), 157, true);
    EXPECT_DOUBLE_EQ(point(N(t, 1, 1)), 2);
    t = loads::solverTensions(loads::groupFrame(3, 100, 100), std::span(stresses).first(3), 157, false);
    EXPECT_DOUBLE_EQ(point(N(t, 1, 1)), 3);
    EXPECT_DOUBLE_EQ(point(N(t, 3, 1)), 1);
    // Eight anchors: the centre has no point and stays 0.
    t = loads::solverTensions(loads::groupFrame(8, 100, 100), stresses, 157, true);
    EXPECT_DOUBLE_EQ(N(t, 2, 2), 0);
    EXPECT_DOUBLE_EQ(point(N(t, 3, 1)), 8);
    // Diameter 16: -100 N/mm² is 15.7 kN of tension, +50 N/mm² 7.85 kN of compression.
    const std::vector<double> one = {-100};
    EXPECT_DOUBLE_EQ(N(loads::solverTensions(loads::groupFrame(1, 0, 0), one, 157, false), 1, 1), 15.7);
    const std::vector<double> pushed = {50};
    EXPECT_DOUBLE_EQ(N(loads::solverTensions(loads::groupFrame(1, 0, 0), pushed, 157, false), 1, 1), -7.85);
}

// The steel points that the hand-off writes stand where the mapping puts them: at the node itself,
// or at the mirrored node in group A.
TEST(SolverTensions, MappingAgreesWithTheWrittenSteelPoints) {
    const double s1 = 100, s2 = 70;
    for (const int n : {1, 2, 3, 4, 6, 8}) {
        const auto layout = section::layoutOf(n);
        ASSERT_TRUE(layout);
        const auto points = section::anchorPoints(*layout, 1000, 1000, s1, s2);
        double x0 = 1e9, y0 = 1e9;
        for (const auto& p : points) {
            x0 = std::min<double>(x0, p.X);
            y0 = std::min<double>(y0, p.Y);
        }
        const auto g = loads::grid(n);
        for (const bool groupA : {false, true}) {
            const auto mapping = loads::steelPointOfNode(n, groupA);
            for (int i = 1; i <= g.rows; ++i)
                for (int j = 1; j <= g.cols; ++j) {
                    SCOPED_TRACE(::testing::Message() << n << " " << groupA << " node " << i << "," << j);
                    const int k = mapping[nodeIndex(i, j)];
                    if (!loads::holdsAnchor(n, i, j)) {
                        EXPECT_EQ(k, 0);
                        continue;
                    }
                    ASSERT_GE(k, 1);
                    const int ci = groupA ? g.rows + 1 - i : i, cj = groupA ? g.cols + 1 - j : j;
                    EXPECT_NEAR(points[k - 1].X - x0, (cj - 1) * s1, 1e-3);
                    EXPECT_NEAR(points[k - 1].Y - y0, (g.rows - ci) * s2, 1e-3);
                }
        }
    }
}

TEST(TensionedGroup, CountSumAndEccentricityOfTheTensionedPart) {
    const auto f = loads::groupFrame(4, 120, 100);
    loads::NodeValues t{};
    t[nodeIndex(1, 1)] = 30;
    t[nodeIndex(1, 2)] = 10;
    t[nodeIndex(2, 1)] = -5;
    t[nodeIndex(2, 2)] = 0; // exactly 0 is not in tension
    const auto g = loads::tensionedGroup(f, t);
    EXPECT_EQ(g.nt, 2);
    EXPECT_DOUBLE_EQ(g.NgSd, 40);
    EXPECT_DOUBLE_EQ(g.NhSd, 30);
    EXPECT_DOUBLE_EQ(g.ec1, 120.0 / 4); // x_T = 60, x_N = 120 x 10 / 40 = 30
    EXPECT_DOUBLE_EQ(g.ec2, 0);

    const auto none = loads::tensionedGroup(f, loads::uniformTensions(f, -20));
    EXPECT_EQ(none.nt, 0);
    EXPECT_DOUBLE_EQ(none.NgSd, 0);
    EXPECT_DOUBLE_EQ(none.NhSd, 0);
    EXPECT_DOUBLE_EQ(none.ec1, 0);
    const auto equal = loads::tensionedGroup(f, loads::uniformTensions(f, 20));
    EXPECT_EQ(equal.nt, 4);
    EXPECT_DOUBLE_EQ(equal.ec1, 0);
    EXPECT_DOUBLE_EQ(equal.ec2, 0);
}

TEST(Distribution, CompressedGroupWithoutShearEndsBeforeTheGroupShear) {
    loads::DistributionInput in;
    in.n = 4;
    in.s1 = in.s2 = 100;
    in.leverArmCase = 1;
    in.axial.NSd = 0;
    EXPECT_TRUE(loads::distribute(in, {}).compressedGroup);
    in.axial.NSd = -40;
    in.shear.VSd1 = 4;
    const auto d = loads::distribute(in, {});
    EXPECT_FALSE(d.compressedGroup);
    EXPECT_DOUBLE_EQ(d.VhSd, 1);
    // One anchor with torsion alone carries no shear; two anchors do.
    in = {};
    in.n = 1;
    in.leverArmCase = 4;
    in.shear.MSd3 = 2;
    EXPECT_TRUE(loads::distribute(in, {}).compressedGroup);
    in.n = 2;
    in.s1 = 200;
    EXPECT_FALSE(loads::distribute(in, {}).compressedGroup);
}

TEST(Distribution, SolverPathMirrorsInGroupA) {
    loads::DistributionInput in;
    in.n = 4;
    in.s1 = in.s2 = 150;
    in.leverArmCase = 1;
    in.axial = {20, 0, 0, -5, 0}; // M1 < 0, M2 = 0: group A
    const std::vector<double> stresses = {-10, -20, -30, -40};
    auto d = loads::distribute(in, {stresses, 100});
    EXPECT_EQ(d.method, loads::TensionMethod::Solver);
    EXPECT_DOUBLE_EQ(d.Nanc[nodeIndex(2, 1)], 4);
    EXPECT_DOUBLE_EQ(d.Nanc[nodeIndex(1, 2)], 1);
    in.axial.MSd1 = 5; // M1 > 0, M2 = 0: plain
    d = loads::distribute(in, {stresses, 100});
    EXPECT_DOUBLE_EQ(d.Nanc[nodeIndex(2, 1)], 1);
    EXPECT_DOUBLE_EQ(d.Nanc[nodeIndex(1, 2)], 4);
    // A pure moment is never mirrored.
    in.axial = {0, 0, 0, -5, 3};
    d = loads::distribute(in, {stresses, 100});
    EXPECT_DOUBLE_EQ(d.Nanc[nodeIndex(2, 1)], 1);
}

TEST(LoadsWindow, AnchorNumberingOfEachLayout) {
    EXPECT_EQ(loads::loadsWindowAnchors(3), (std::array<int, 8>{1, 4, 7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(loads::loadsWindowAnchors(4), (std::array<int, 8>{1, 2, 4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(loads::loadsWindowAnchors(8), (std::array<int, 8>{1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(loads::loadsWindowAnchors(7), (std::array<int, 8>{}));
}

} // namespace
