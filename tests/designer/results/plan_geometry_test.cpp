// The plan of the group in a picture of 7453 x 5715 twips (6953 x 5215 within the margins) unless
// said otherwise; every expected value is worked out by hand from the group's geometry.
#include "designer/results/kernel/plan_geometry.h"

#include <gtest/gtest.h>

using namespace tenacor::designer::results;

namespace {

constexpr double tol = 1e-9;
constexpr double Wp = 7453, Hp = 5715;
constexpr double cx = Wp / 2, cy = Hp / 2; // 3726.5, 2857.5

PlanGeometry plan(int n, std::array<double, 4> c, double s1, double s2, std::optional<double> d = 16,
                  double w = Wp, double h = Hp) {
    const auto p = planGeometry({n, c, s1, s2, d, w, h});
    EXPECT_TRUE(p.has_value());
    return p.value_or(PlanGeometry{});
}

void expectAnchors(const PlanGeometry& p, const std::vector<PlanPoint>& expected) {
    ASSERT_EQ(p.anchors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(p.anchors[i].x, expected[i].x, tol) << "anchor " << i + 1;
        EXPECT_NEAR(p.anchors[i].y, expected[i].y, tol) << "anchor " << i + 1;
    }
}

void expectDashed(const PlanGeometry& p, std::array<bool, 4> dashed) {
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(p.edges[e].dashed, dashed[e]) << "side " << e;
}

TEST(PlanGeometry, FootprintOfEachLayout) {
    struct Case {
        int n;
        std::array<double, 4> c;
        double W, H;
    };
    // s1 = 100, s2 = 200
    const Case cases[] = {
        {1, {10, 20, 30, 40}, 40, 60},   {2, {10, 20, 30, 40}, 140, 60},  {3, {10, 20, 30, 40}, 40, 460},
        {4, {10, 20, 30, 40}, 140, 260}, {6, {10, 20, 30, 40}, 140, 460}, {8, {10, 20, 30, 40}, 240, 460},
        {1, {0, 0, 0, 0}, 0, 0},         {2, {0, 0, 0, 0}, 200, 0},       {3, {0, 0, 0, 0}, 0, 800},
        {4, {0, 0, 0, 0}, 200, 400},     {6, {0, 0, 0, 0}, 200, 800},     {8, {0, 0, 0, 0}, 400, 800},
        {8, {0, 20, 30, 0}, 230, 420}, // one edge absent in each direction: the plain sum
        {5, {10, 20, 30, 40}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto f = planFootprint(c.n, c.c, 100, 200);
        EXPECT_NEAR(f.W, c.W, tol) << "n = " << c.n;
        EXPECT_NEAR(f.H, c.H, tol) << "n = " << c.n;
    }
}

TEST(PlanGeometry, ScaleIsTheSmallerRatio) {
    EXPECT_NEAR(planScale({400, 400}, Wp, Hp), 5215.0 / 400, tol); // tall picture: the height's
    EXPECT_NEAR(planScale({1000, 100}, Wp, Hp), 6953.0 / 1000, tol);
    EXPECT_NEAR(planScale({0, 200}, Wp, Hp), 5215.0 / 200, tol);
    EXPECT_NEAR(planScale({600, 0}, Wp, Hp), 6953.0 / 600, tol);
    EXPECT_NEAR(planScale({0, 0}, Wp, Hp), 20, tol);
}

TEST(PlanGeometry, FourAnchorsWithEveryEdge) {
    const auto p = plan(4, {100, 100, 100, 100}, 200, 200);
    const double k = 5215.0 / 400; // 13.0375 below 6953 / 400
    EXPECT_NEAR(p.k, k, tol);
    expectAnchors(p, {{2422.75, 1553.75}, {5030.25, 1553.75}, {2422.75, 4161.25}, {5030.25, 4161.25}});
    EXPECT_NEAR(*p.radius, 16 * k / 2, tol);
    EXPECT_NEAR(p.X1, 1770.875, tol);
    EXPECT_NEAR(p.X3, 1770.875, tol);
    EXPECT_NEAR(p.X2, 5682.125, tol);
    EXPECT_NEAR(p.X4, 5682.125, tol);
    EXPECT_NEAR(p.Y1, 901.875, tol);
    EXPECT_NEAR(p.Y2, 901.875, tol);
    EXPECT_NEAR(p.Y3, 4813.125, tol);
    EXPECT_EQ(p.Y4, 4813);
    expectDashed(p, {false, false, false, false});
}

TEST(PlanGeometry, OneAnchorWithoutEdgesFillsTheMargins) {
    const auto p = plan(1, {0, 0, 0, 0}, 0, 0, 12);
    EXPECT_NEAR(p.k, 20, tol);
    expectAnchors(p, {{cx, cy}});
    EXPECT_NEAR(*p.radius, 120, tol);
    EXPECT_EQ(p.X1, 250);
    EXPECT_EQ(p.Y1, 250);
    EXPECT_EQ(p.X2, Wp - 250);
    EXPECT_EQ(p.Y3, Hp - 250);
    EXPECT_EQ(p.Y4, Hp - 250);
    expectDashed(p, {true, true, true, true});
    EXPECT_EQ(p.edges[3].from.y, Hp - 250);
    EXPECT_EQ(p.edges[3].to.x, Wp - 250);
}

TEST(PlanGeometry, TwoAnchorsWithoutSideEdgesSpanTheMiddleHalf) {
    const auto p = plan(2, {0, 100, 0, 100}, 300, 0);
    const double k = 6953.0 / 600; // W = 2 s1, below 5215 / 200
    EXPECT_NEAR(p.k, k, tol);
    expectAnchors(p, {{250 + 6953.0 / 4, cy}, {250 + 3 * 6953.0 / 4, cy}});
    EXPECT_EQ(p.X1, 250);
    EXPECT_EQ(p.X2, Wp - 250);
    EXPECT_NEAR(p.Y1, cy - 50 * k, tol);
    // the left side absent: the bottom takes its rounded value, 3436.92 -> 3437
    EXPECT_EQ(p.Y3, 3437);
    EXPECT_EQ(p.Y4, 3437);
    expectDashed(p, {true, false, true, false});
}

TEST(PlanGeometry, OneAnchorWithoutSideEdgesTakesTheHeight) {
    EXPECT_NEAR(plan(1, {0, 100, 0, 100}, 0, 0).k, 5215.0 / 200, tol);
}

TEST(PlanGeometry, ThreeAnchorsWithoutTopAndBottom) {
    const auto p = plan(3, {100, 0, 100, 0}, 0, 100);
    const double k = 5215.0 / 400; // H = 4 s2
    EXPECT_NEAR(p.k, k, tol);
    expectAnchors(p, {{cx, cy - 100 * k}, {cx, cy}, {cx, cy + 100 * k}});
    EXPECT_NEAR(p.X1, cx - 50 * k, tol);
    EXPECT_NEAR(p.X2, cx + 50 * k, tol);
    EXPECT_EQ(p.Y1, 250);
    EXPECT_EQ(p.Y3, Hp - 250);
    expectDashed(p, {false, true, false, true});
}

TEST(PlanGeometry, UnequalEdgesKeepTheGroupCentred) {
    const auto p = plan(2, {500, 100, 50, 100}, 200, 0);
    const double k = 6953.0 / 750;
    EXPECT_NEAR(p.k, k, tol);
    EXPECT_NEAR(p.X1, cx - 100 * k - 250 * k, tol);
    EXPECT_NEAR(p.X2, cx + 100 * k + 25 * k, tol);
}

TEST(PlanGeometry, SixAndEightAnchorsInTheirNumbering) {
    const double k6 = 5215.0 / 400; // W = 300, H = 400
    const double u = 100 * k6, v = 100 * k6;
    const auto six = plan(6, {100, 100, 100, 100}, 100, 100);
    EXPECT_NEAR(six.k, k6, tol);
    expectAnchors(six, {{cx - u / 2, cy - v},
                        {cx - u / 2, cy + v},
                        {cx - u / 2, cy},
                        {cx + u / 2, cy},
                        {cx + u / 2, cy - v},
                        {cx + u / 2, cy + v}});
    EXPECT_NEAR(six.X2, cx + u / 2 + 50 * k6, tol); // right column of anchor 4
    EXPECT_NEAR(six.Y3, cy + v + 50 * k6, tol);     // bottom row of anchor 2

    const auto eight = plan(8, {100, 100, 100, 100}, 100, 100);
    const double k8 = 5215.0 / 400; // W = H = 400
    const double w = 100 * k8;
    expectAnchors(eight, {{cx - w, cy - w},
                          {cx - w, cy + w},
                          {cx - w, cy},
                          {cx + w, cy},
                          {cx + w, cy - w},
                          {cx + w, cy + w},
                          {cx, cy - w},
                          {cx, cy + w}});
    EXPECT_NEAR(eight.X1, cx - w - 50 * k8, tol);
    EXPECT_NEAR(eight.X2, cx + w + 50 * k8, tol);
    EXPECT_NEAR(eight.Y1, cy - w - 50 * k8, tol);
}

TEST(PlanGeometry, CaptionsOfAnchorsBeyondTheLayout) {
    const auto p = plan(2, {100, 100, 100, 100}, 200, 0);
    const auto values = planCaptionValues(p);
    EXPECT_EQ(values[0], p.X1);
    EXPECT_EQ(values[7], p.Y4);
    EXPECT_EQ(values[8], p.anchors[0].x);
    EXPECT_EQ(values[11], p.anchors[1].y);
    for (int i = 2; i < 8; ++i) {
        EXPECT_FALSE(values[8 + 2 * i].has_value()) << "anchor " << i + 1;
        EXPECT_EQ(values[9 + 2 * i], 0.0) << "anchor " << i + 1;
    }
}

TEST(PlanGeometry, LargePicturesKeepTheirCoordinates) {
    // bottom corner 40000 + 100 k / 2 with k = 79500 / 200: far beyond a 16-bit integer
    const auto p = plan(1, {100, 100, 100, 100}, 0, 0, 16, 100000, 80000);
    EXPECT_NEAR(p.k, 397.5, tol);
    EXPECT_NEAR(p.Y3, 59875, tol);
    EXPECT_EQ(p.Y4, 59875);
}

TEST(PlanGeometry, WithoutDiameterTheOutlineStays) {
    const auto p = plan(1, {100, 100, 100, 100}, 0, 0, std::nullopt);
    EXPECT_FALSE(p.radius.has_value());
    EXPECT_NEAR(p.X1, cx - 50 * p.k, tol);
}

TEST(PlanGeometry, NoPlanOutsideTheLayouts) {
    EXPECT_FALSE(planGeometry({5, {100, 100, 100, 100}, 100, 100, 16, Wp, Hp}).has_value());
}

} // namespace
