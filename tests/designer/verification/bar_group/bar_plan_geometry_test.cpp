// The plan of a bar group in the picture of the bar verification window (7453 x 5715 twips) and
// the texts of its coordinate captions, worked out by hand from the group's geometry.
#include "designer/results/kernel/bar_plan_geometry.h"

#include <gtest/gtest.h>

using namespace tenacor::designer::results;
using tenacor::services::RegionalFormat;

namespace {

constexpr double tol = 1e-9;
constexpr double Wp = 7453, Hp = 5715;

TEST(BarPlan, OneBarWithEveryEdgeAt100) {
    // W = H = 200 mm: scales 6953 / 200 = 34.765 and 5215 / 200 = 26.075, the smaller one rules;
    // each edge lies 26.075 x 50 = 1303.75 twips from the bar at the centre (3726.5, 2857.5).
    const auto plan = planGeometry({1, {100, 100, 100, 100}, 0, 0, 12, Wp, Hp});
    ASSERT_TRUE(plan.has_value());
    EXPECT_NEAR(plan->k, 26.075, tol);
    ASSERT_EQ(plan->anchors.size(), 1u);
    EXPECT_NEAR(plan->anchors[0].x, 3726.5, tol);
    EXPECT_NEAR(plan->anchors[0].y, 2857.5, tol);
    EXPECT_NEAR(plan->X1, 2422.75, tol);
    EXPECT_NEAR(plan->Y1, 1553.75, tol);
    EXPECT_NEAR(plan->X2, 5030.25, tol);
    EXPECT_NEAR(plan->Y3, 4161.25, tol);
    EXPECT_NEAR(plan->Y4, 4161, tol); // whole twips, the half to the even neighbour
    EXPECT_NEAR(*plan->radius, 12 * 26.075 / 2, tol);

    const auto it = barPlanCaptions(*plan, RegionalFormat::italian());
    const std::array<std::string, 10> expected{"2422,75", "1553,75", "5030,25", "1553,75", "2422,75",
                                               "4161,25", "5030,25", "4161",    "3726,5",  "2857,5"};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(it[i], expected[i]) << i;
    for (size_t i = 10; i < 24; i += 2) {
        EXPECT_EQ(it[i], "") << i; // no bar: no x and a y of 0
        EXPECT_EQ(it[i + 1], "0") << i;
    }
    EXPECT_EQ(barPlanCaptions(*plan, RegionalFormat::english())[0], "2422.75");
}

TEST(BarPlan, BottomCornerOnWholeTwipsWhateverItsSize) {
    // Three bars in one column, no edges but the bottom one: B = CY + b + k c4 / 2.
    const auto plan = planGeometry({3, {0, 0, 0, 100}, 0, 200, 16, Wp, Hp});
    ASSERT_TRUE(plan.has_value());
    // H = 2 x 200 + 100 = 500 mm: k = 5215 / 500 = 10.43; b = 2086; B = 2857.5 + 2086 + 521.5.
    EXPECT_NEAR(plan->k, 10.43, tol);
    EXPECT_NEAR(plan->Y4, 5465, tol);
    // No left edge: the bottom-left corner takes the rounded y as well.
    EXPECT_NEAR(plan->Y3, 5465, tol);
    EXPECT_NEAR(plan->X1, 250, tol);
    EXPECT_TRUE(plan->edges[0].dashed);
    EXPECT_FALSE(plan->edges[3].dashed);
    // A picture far larger than any 16-bit coordinate keeps its corner: k = 149500 / 200 = 747.5,
    // B = 75000 + 747.5 x 50.
    const auto large = planGeometry({1, {100, 100, 100, 100}, 0, 0, 12, 200000, 150000});
    ASSERT_TRUE(large.has_value());
    EXPECT_NEAR(large->Y4, 112375, tol);
    EXPECT_EQ(barPlanCaptions(*large, RegionalFormat::italian())[7], "112375");
    EXPECT_FALSE(planGeometry({5, {100, 100, 100, 100}, 0, 0, 12, Wp, Hp}).has_value());
}

} // namespace
