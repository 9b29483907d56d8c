// Interaction of tension and shear for a bar group: one exponent for both terms (2 only when
// steel governs both sides, else 1.5), the plain sum in a seismic verification, the governing
// rows in the order steel, combined, cone, splitting and steel, pry-out, edge.
#include "designer/verification/kernel/interaction.h"
#include "designer/verification/kernel/result_row.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tenacor::designer::verification;
using tenacor::services::RegionalFormat;

namespace {

constexpr double tol = 1e-12;

TEST(BarInteraction, ConeAndSteelShear) {
    InteractionInput in;
    in.tension = {0.40, 0.60, 0.95, 0.50};
    in.shear = {0.30, 0.20, 0.10};
    const InteractionValues v = interaction(in);
    EXPECT_EQ(v.tensionRow, 2);
    EXPECT_EQ(v.shearRow, 0);
    EXPECT_EQ(v.alpha, 1.5); // the cone governs the tension side: 1.5 for both terms
    EXPECT_NEAR(v.beta_NV, std::pow(0.95, 1.5) + std::pow(0.30, 1.5), tol);
    EXPECT_EQ(shownRatioText(v.beta_NV, RegionalFormat::italian()), "1,09");
    EXPECT_EQ(ratioColour(v.beta_NV), RatioColour::Red);

    in.seismic = true;
    const InteractionValues s = interaction(in);
    EXPECT_EQ(s.alpha, 1);
    EXPECT_NEAR(s.beta_NV, 1.25, tol);
    EXPECT_EQ(shownRatioText(s.beta_NV, RegionalFormat::english()), "1.25");
    EXPECT_EQ(ratioColour(s.beta_NV), RatioColour::Red);
}

TEST(BarInteraction, SteelOnBothSides) {
    InteractionInput in;
    in.tension = {0.85, 0.80, 0.20, 0.10};
    in.shear = {0.40, 0.30, 0.10};
    const InteractionValues v = interaction(in);
    EXPECT_EQ(v.tensionRow, 0);
    EXPECT_EQ(v.shearRow, 0);
    EXPECT_EQ(v.alpha, 2);
    EXPECT_NEAR(v.beta_NV, 0.85 * 0.85 + 0.40 * 0.40, tol);
    EXPECT_EQ(ratioColour(v.beta_NV), RatioColour::Green);
}

TEST(BarInteraction, ATieWithConcreteTakesTheConcreteExponent) {
    // Steel shows on a tie, but concrete governs as much: 1.5 on both terms, 0,85^1.5 + 0,40^1.5
    // = 1,04, where 2 would give a green 0,88.
    InteractionInput in;
    in.tension = {0.85, 0.85, 0.20, 0.10};
    in.shear = {0.40, 0.40, 0.10};
    const InteractionValues v = interaction(in);
    EXPECT_EQ(v.tensionRow, 0);
    EXPECT_EQ(v.shearRow, 0);
    EXPECT_EQ(v.alpha, 1.5);
    EXPECT_NEAR(v.beta_NV, std::pow(0.85, 1.5) + std::pow(0.40, 1.5), tol);
    EXPECT_EQ(ratioColour(v.beta_NV), RatioColour::Red);
}

TEST(BarInteraction, RowsThatTakePart) {
    // A splitting row whose ratio is 1,10 governs even when its boxes are hidden.
    InteractionInput in;
    in.tension = {0.40, 0.60, 0.50, 1.10};
    in.shear = {0.10, std::nullopt, 0.30}; // pry-out not required takes no part
    const InteractionValues v = interaction(in);
    EXPECT_EQ(v.tensionRow, 3);
    EXPECT_EQ(v.shearRow, 2);
    EXPECT_NEAR(v.beta_NV, std::pow(1.10, 1.5) + std::pow(0.30, 1.5), tol);
    // A sum of 1.004, shown "1,00", fails: the colour comes from the unrounded value.
    EXPECT_EQ(ratioColour(1.004), RatioColour::Red);
    EXPECT_EQ(ratioColour(1.0), RatioColour::Green);
}

} // namespace
