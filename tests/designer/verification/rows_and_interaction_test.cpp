// The result rows (the acting value over the shown resistance, colour by the ratio before
// rounding, the smallest shown ratio under both regional formats, errors and waivers) and the
// tension-shear interaction with one exponent for both terms, decided on the unrounded ratios.
#include "common/number_text.h"
#include "designer/verification/kernel/interaction.h"
#include "designer/verification/kernel/result_row.h"
#include "designer/verification/kernel/shown_value.h"
#include "hand_rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tenacor::designer::verification;
using tenacor::common::RegionalFormat;
using tenacor::testing::r2;

namespace {

constexpr double tol = 1e-9;

TEST(ShownValue, SameAsTheTwoDecimalTextReadBackUnderBothFormats) {
    for (double x : {36.0, 14.93888, 0.8333, 1234.5, 2.675, -0.125, 0.004, 99999.996})
        for (const auto& format : {RegionalFormat::italian(), RegionalFormat::english()})
            EXPECT_EQ(asShown(x),
                      *tenacor::common::regionalValue(tenacor::common::twoDecimals(x, format), format))
                << x;
}

TEST(ResultRow, TableOfShownTextsAndColours) {
    const struct {
        double acting, resistance;
        const char *italian, *english;
        RowState state;
        RatioColour colour;
    } cases[] = {
        {0.40, 100, "0,01", "0.01", RowState::Ok, RatioColour::Green}, // 0.004 shows as the smallest ratio
        {0, 16, "0,01", "0.01", RowState::Ok, RatioColour::Green},     // no tension on the steel row
        {10.004, 20.006, "0,50", "0.50", RowState::Ok, RatioColour::Green}, // 10.004 / 20,01 = 0.49995
        // shown 0,24 / 0,24 and 0,18 / 0,18, but 2.0 % and 2.7 % over: red
        {0.2449, 0.24, "1,02", "1.02", RowState::Fails, RatioColour::Red},
        {0.1849, 0.18, "1,03", "1.03", RowState::Fails, RatioColour::Red},
        {12, 16, "0,75", "0.75", RowState::Ok, RatioColour::Green},
        {15.96, 16, "1,00", "1.00", RowState::Ok, RatioColour::Green},  // 0.9975
        {16.06, 16, "1,00", "1.00", RowState::Fails, RatioColour::Red}, // 1.004: red though it shows 1,00
        {17, 16, "1,06", "1.06", RowState::Fails, RatioColour::Red},
        {1006, 1000, "1,01", "1.01", RowState::Fails, RatioColour::Red},
        {40, 19.44, "2,06", "2.06", RowState::Fails, RatioColour::Red},
    };
    for (const auto& k : cases) {
        const ResultRow row = resultRow(k.acting, k.resistance, "R_d");
        ASSERT_TRUE(row.ratio) << k.acting;
        EXPECT_NEAR(*row.ratio, k.acting / r2(k.resistance), tol);
        EXPECT_EQ(shownRatioText(*row.ratio, RegionalFormat::italian()), k.italian);
        EXPECT_EQ(shownRatioText(*row.ratio, RegionalFormat::english()), k.english);
        EXPECT_EQ(row.state, k.state) << k.acting;
        EXPECT_EQ(colourOf(row), k.colour) << k.acting;
    }
}

TEST(ResultRow, MissingZeroOrNegativeResistanceIsAnErrorInRed) {
    const struct {
        std::optional<double> resistance;
        const char* english;
    } cases[] = {
        {std::nullopt, "The check cannot be computed: N_Rd,c is missing"},
        {0, "The check cannot be computed: N_Rd,c must be greater than zero"},
        {-3, "The check cannot be computed: N_Rd,c must be greater than zero"},
    };
    for (const auto& k : cases) {
        const ResultRow row = resultRow(10, k.resistance, "N_Rd,c");
        EXPECT_EQ(row.state, RowState::Error);
        EXPECT_FALSE(row.ratio);
        EXPECT_EQ(row.reason, k.english);
        EXPECT_EQ(colourOf(row), RatioColour::Red);
    }
    EXPECT_EQ(resultRow(10, std::nullopt, "N_Rd,c", true).reason,
              "Verifica non calcolabile: manca il valore di N_Rd,c");
    // A resistance of 0.004 shows 0,00 but is computable: the row is verified against it, 10 /
    // 0.004 = 2500, red, and never stops the run.
    const ResultRow tiny = resultRow(10, 0.004, "N_Rd,c");
    EXPECT_EQ(tiny.state, RowState::Fails);
    ASSERT_TRUE(tiny.ratio);
    EXPECT_NEAR(*tiny.ratio, 2500, 1e-9);
    EXPECT_EQ(colourOf(tiny), RatioColour::Red);
}

TEST(ShownValue, FactorsBelowOneTenthGoOnUnrounded) {
    const struct {
        double x, next;
    } cases[] = {
        {0.006, 0.006},   // shows 0,01: 0.01 would be 67 % more
        {0.004, 0.004},   // shows 0,00
        {0.0949, 0.0949}, // shows 0,09
        {0.095, 0.10},    // shows 0,10: taken as shown
        {0.6852, 0.69},   // as shown
        {47.916, 47.92},  // a resistance, as shown
        {-0.004, -0.004}, // the sign stays
    };
    for (const auto& k : cases)
        EXPECT_NEAR(carried(k.x), k.next, 1e-12) << k.x;
    EXPECT_TRUE(std::isinf(carried(std::numeric_limits<double>::infinity())));
}

TEST(ResultRow, ResistanceUsedUpFailsBeyondEveryNumber) {
    const ResultRow row = exhaustedRow(1, "why");
    EXPECT_EQ(row.state, RowState::Fails);
    ASSERT_TRUE(row.resistance);
    EXPECT_EQ(*row.resistance, 0);
    EXPECT_TRUE(exhausted(row));
    EXPECT_EQ(colourOf(row), RatioColour::Red);
    for (const auto& format : {RegionalFormat::italian(), RegionalFormat::english()})
        EXPECT_EQ(shownRatioText(*row.ratio, format), "> 99");
    EXPECT_FALSE(exhausted(resultRow(1, 0.004, "V_Rd,s")));
}

TEST(ResultRow, AWaivedCheckIsNeutralWithItsReason) {
    const ResultRow row = notRequiredRow("No edge is given");
    EXPECT_EQ(row.state, RowState::NotRequired);
    EXPECT_EQ(row.reason, "No edge is given");
    EXPECT_EQ(colourOf(row), RatioColour::Neutral);
}

TEST(Interaction, OneExponentForBothTerms) {
    const struct {
        const char* name;
        InteractionInput in;
        double alpha, beta_NV;
    } cases[] = {
        {"steel / steel", {{0.7, 0.3, 0.2, std::nullopt}, {0.5, 0.1, 0.2}, false}, 2.0, 0.49 + 0.25},
        // The cone governs shear: 1.5 on both terms, 0.94, where the exponent of each side taken
        // alone would give the unsafe 0.7² + 0.5^1.5 = 0.84.
        {"steel / edge",
         {{0.7, 0.3, 0.2, 0.1}, {0.3, 0.1, 0.5}, false},
         1.5,
         std::pow(0.7, 1.5) + std::pow(0.5, 1.5)},
        {"cone / steel",
         {{0.2, 0.3, 0.7, 0.1}, {0.5, 0.1, 0.2}, false},
         1.5,
         std::pow(0.7, 1.5) + std::pow(0.5, 1.5)},
        {"seismic", {{0.45, 0.3, 0.2, 0.1}, {0.1, 0.62, 0.2}, true}, 1, 0.45 + 0.62},
    };
    for (const auto& k : cases) {
        const InteractionValues v = interaction(k.in);
        EXPECT_EQ(v.alpha, k.alpha) << k.name;
        EXPECT_NEAR(v.beta_NV, k.beta_NV, tol) << k.name;
    }
    const InteractionValues mixed = interaction(cases[1].in);
    EXPECT_EQ(tenacor::common::twoDecimals(mixed.beta_NV, RegionalFormat::italian()), "0,94");
    EXPECT_EQ(ratioColour(mixed.beta_NV), RatioColour::Green);
    EXPECT_EQ(ratioColour(interaction(cases[3].in).beta_NV), RatioColour::Red);
}

TEST(Interaction, GoverningRowsTiesAndWaivedRows) {
    // Steel and cone equal: the steel row is shown, but the cone governs as much, so both terms
    // take 1.5: 0.6^1.5 + 0.4^1.5 = 0.4648 + 0.2530 = 0.7177 (not 0.36 + 0.16 = 0.52).
    InteractionInput in{{0.6, 0.3, 0.6, 0.1}, {0.4, 0.1, 0.2}, false};
    InteractionValues v = interaction(in);
    EXPECT_EQ(v.tensionRow, 0);
    EXPECT_EQ(v.alpha, 1.5);
    EXPECT_NEAR(v.beta_NV, 0.46475800154 + 0.25298221281, 1e-9);

    // A waived edge check takes no part; the far-waived one still could, with its ratio.
    in = {{12.0, 9.5, 0.3, std::nullopt}, {0.4, 0.1, std::nullopt}, false};
    v = interaction(in);
    EXPECT_NEAR(v.beta_N_max, 12.0, tol);
    EXPECT_EQ(v.shearRow, 0);
    EXPECT_EQ(v.alpha, 2.0);

    EXPECT_EQ(governingRow<3>({std::nullopt, std::nullopt, std::nullopt}), -1);
}

TEST(Interaction, SteelExponentOnlyWhenSteelAloneGovernsBothSides) {
    const struct {
        const char* name;
        InteractionInput in;
        double alpha, beta_NV;
    } cases[] = {
        // 0.7 steel = 0.7 cone in tension, 0.7 steel in shear: 2 x 0.7^1.5 = 1.1713 fails, where the
        // steel exponent would show a passing 0.98.
        {"tension tie", {{0.7, 0.2, 0.7, std::nullopt}, {0.7, 0.1, 0.2}, false}, 1.5, 2 * 0.58566201857},
        // steel = pry-out in shear: 0.6^1.5 + 0.5^1.5 = 0.4648 + 0.3536
        {"shear tie", {{0.6, 0.2, 0.3, 0.1}, {0.5, 0.5, 0.2}, false}, 1.5, 0.46475800154 + 0.35355339059},
        // steel above the cone on both sides: 0.711² + 0.502² = 0.505521 + 0.252004
        {"steel above", {{0.711, 0.2, 0.704, 0.1}, {0.502, 0.494, 0.2}, false}, 2.0, 0.757525},
        // a tie only as the boxes show it (0.70 and 0.50 twice): steel is above before rounding,
        // 0.701² + 0.5² = 0.491401 + 0.25
        {"shown tie", {{0.701, 0.2, 0.7, 0.1}, {0.5, 0.499, 0.2}, false}, 2.0, 0.741401},
        // one GM LS M10 class 5.8 with N 7 and V 11.11 kN: steel 7 / 19.33 = 0.362131 above
        // pull-out 7 / 19.44 = 0.360082 (both show 0.36), shear steel 11.11 / 12 = 0.925833: steel
        // governs both sides, 0.131139 + 0.857167 = 0.988307
        {"M10 steel above pull-out",
         {{7 / 19.33, 7 / 19.44, 0.24, 0.18}, {11.11 / 12.0, 0.16, std::nullopt}, false},
         2.0,
         0.98830651340},
        // ratios that round to zero enter with their own value, 0.004² + 0²; their boxes show 0.01
        {"smallest shown",
         {{0.004, std::nullopt, std::nullopt, std::nullopt}, {0.0, std::nullopt, std::nullopt}, false},
         2.0,
         0.000016},
        // one M8 class 5.8 rod with N 8.57 and V 5.07 kN, steel governing both sides: 8.57 / 12 =
        // 0.714167 and 5.07 / 7.2 = 0.704167 show 0.71 and 0.70, whose squares add to a passing
        // 0.9941; the ratios themselves give 0.510034 + 0.495851 = 1.005885, red
        {"shown below the limit",
         {{8.57 / 12.0, 0.41, 0.27, 0.2}, {5.07 / 7.2, 0.10, std::nullopt}, false},
         2.0,
         1.00588472222},
        // shown 0.60 and 0.80 for 0.60499 and 0.80499: 0.366013 + 0.648009 = 1.014022, red
        {"hidden by rounding", {{0.60499, 0.2, 0.3, 0.1}, {0.80499, 0.1, 0.2}, false}, 2.0, 1.0140218002},
        // a waived row takes no part in the tie
        {"waived rows", {{0.6, std::nullopt, 0.5, std::nullopt}, {0.4, 0.1, std::nullopt}, false}, 2.0, 0.52},
    };
    for (const auto& k : cases) {
        const InteractionValues v = interaction(k.in);
        EXPECT_EQ(v.alpha, k.alpha) << k.name;
        EXPECT_NEAR(v.beta_NV, k.beta_NV, 1e-9) << k.name;
    }
    EXPECT_EQ(ratioColour(interaction(cases[0].in).beta_NV), RatioColour::Red);
    EXPECT_EQ(interactionColour(interaction(cases[4].in).beta_NV), RatioColour::Green);
    for (const int red : {6, 7}) {
        const InteractionValues v = interaction(cases[red].in);
        EXPECT_EQ(interactionColour(v.beta_NV), RatioColour::Red) << cases[red].name;
        EXPECT_EQ(tenacor::common::twoDecimals(v.beta_NV, RegionalFormat::italian()), "1,01");
    }
    const InteractionValues smallest = interaction(cases[5].in);
    EXPECT_NEAR(smallest.beta_N_max, 0.004, 1e-12);
    EXPECT_NEAR(smallest.beta_V_max, 0, 1e-12);
    EXPECT_EQ(interactionColour(smallest.beta_NV), RatioColour::Neutral); // the sum shows 0,00
    EXPECT_EQ(governingRow<3>({0.2, 0.5, 0.5}), 1);
}

} // namespace
