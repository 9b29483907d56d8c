// Coefficients alpha1 to alpha6 and the anchorage and lap lengths of EN 1992-1-1 8.4 and 8.7.
#include "rebar/kernel/alpha_coefficients.h"
#include "rebar/kernel/anchorage_lengths.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tenacor::rebar::calculation {
namespace {

TEST(Alpha2, GoverningCoverAndClipsOnTheShownValue) {
    struct Row {
        double phi, s, c, alpha2;
    };
    // c_d = min(a / 2, c) with the clear spacing a = s - phi between the bars.
    const Row rows[] = {
        {20, 100, 40, 0.85}, // a/2 = 40, c_d = 40: 1 - 0.15 * 20 / 20
        {16, 80, 40, 0.85},  // a/2 = 32 below c: 1 - 0.15 * 16 / 16 (half the centre spacing, 40, gives 0.78)
        {10, 60, 40, 0.78},  // a/2 = 25: 1 - 0.15 * 15 / 10 = 0.775 -> 0.78
        {10, 50, 40, 0.85},  // a/2 = 20: 1 - 0.15 * 10 / 10
        {10, 30, 40, 1.00},  // a/2 = 10 = phi: 1
        {16, 10, 40, 1.00},  // bars closer than their diameter: a/2 = -3, 1.18 clipped to 1
        {25, 125, 20, 1.00}, // c_d = c = 20: 1.03 clipped to 1
        {10, 200, 100, 0.70}, // c_d = a/2 = 95: -0.275 clipped to 0.7
        {12, 200, 40, 0.70},  // 1 - 0.15 * 28 / 12 = 0.65 -> 0.70
        {12, 200, 30, 0.78},  // 1 - 0.15 * 18 / 12 = 0.775 -> 0.78
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(alpha2(c_d(row.s, row.phi, row.c), row.phi), row.alpha2)
            << row.phi << " at " << row.s;
    // The clip reads the shown value: 0.696 shows 0.70 and stays, 0.694 shows 0.69 and becomes 0.70,
    // 1.004 shows 1.00, 1.006 shows 1.01 and becomes 1.
    EXPECT_DOUBLE_EQ(clippedAlpha(0.696), 0.70);
    EXPECT_DOUBLE_EQ(clippedAlpha(0.694), 0.70);
    EXPECT_DOUBLE_EQ(clippedAlpha(1.004), 1.00);
    EXPECT_DOUBLE_EQ(clippedAlpha(1.006), 1.00);
    EXPECT_DOUBLE_EQ(clippedAlpha(0.845), 0.85);
}

TEST(Alpha5, TransversePressure) {
    EXPECT_DOUBLE_EQ(alpha5(0), 1.00);
    EXPECT_DOUBLE_EQ(alpha5(2), 0.92);
    EXPECT_DOUBLE_EQ(alpha5(10), 0.70); // 0.60 clipped
    EXPECT_DOUBLE_EQ(alpha6, 1.5);
}

TEST(TableAlphas, TensionOrCompressionColumn) {
    struct Row {
        bool compression;
        double alpha1, c_d, phi, alpha3, p;
        BondAlphas shown;
    };
    const Row rows[] = {
        // Tension: alpha1 as chosen, alpha2 = 1 - 0.15 (40 - 16) / 16 = 0.775 -> 0.78, alpha3 as typed,
        // alpha5 = 1 - 0.04 x 5.
        {false, 1, 40, 16, 0.8, 5, {1, 0.78, 0.80, 0.80}},
        {false, 0.7, 30, 12, 1, 0, {0.70, 0.78, 1, 1}},
        // Compression: every one 1, hooks (alpha1 0.7) included.
        {true, 1, 40, 16, 0.8, 5, {1, 1, 1, 1}},
        {true, 0.7, 30, 12, 0.7, 10, {1, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        const BondAlphas a = tableAlphas(row.compression, row.alpha1, row.c_d, row.phi, row.alpha3, row.p);
        EXPECT_DOUBLE_EQ(a.alpha1, row.shown.alpha1);
        EXPECT_DOUBLE_EQ(a.alpha2, row.shown.alpha2);
        EXPECT_DOUBLE_EQ(a.alpha3, row.shown.alpha3);
        EXPECT_DOUBLE_EQ(a.alpha5, row.shown.alpha5);
    }
}

TEST(Alpha235, ProductKeptAtOrAbove0_7) {
    // EN 1992-1-1 (8.5).
    EXPECT_DOUBLE_EQ(alpha2_alpha3_alpha5(0.7, 0.7, 0.7), 0.7); // 0.343 without the floor
    EXPECT_DOUBLE_EQ(alpha2_alpha3_alpha5(1, 0.8, 0.9), 0.8 * 0.9);
    EXPECT_DOUBLE_EQ(l_bd(400, 1, 0.7, 0.7, 1, 0.7), 280.00);       // not 137.20
    EXPECT_DOUBLE_EQ(l_0(400, 1, 0.7, 0.7, 0.7, 1.5, 200), 420.00); // not 205.80
    EXPECT_DOUBLE_EQ(l_bd(400, 1, 0.85, 1, 0.7, 1), 238.00);        // 400 * 0.85 * 0.7, no floor
}

TEST(MinimumAnchorageLength, LargestOfItsThreeTermsAndTheCompressionRule) {
    struct Row {
        double l_b_rqd, phi;
        bool compression;
        double l_b_min;
    };
    const Row rows[] = {
        {250, 8, false, 100.00},           // 75 and 80 below 100
        {500, 8, false, 150.00},           // 0.3 l_b,rqd
        {400, 12, false, 120.00},          // 0.3 l_b,rqd = 10 phi = 120
        {400, 12, true, 240.00},           // 0.6 l_b,rqd in compression
        {100, 12, true, 120.00},           // 60 < 10 phi
        {410.19, 12, false, 0.3 * 410.19}, // 123.057, before its box shows 123.06
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(l_b_min(row.l_b_rqd, row.phi, row.compression), row.l_b_min);
}

TEST(MinimumLapLength, LargestOfItsThreeTerms) {
    EXPECT_DOUBLE_EQ(l_0_min(1.5, 400, 12), 200.00); // 180, 180
    EXPECT_DOUBLE_EQ(l_0_min(1.5, 500, 12), 225.00); // 0.3 alpha6 l_b,rqd
    EXPECT_DOUBLE_EQ(l_0_min(1.5, 400, 16), 240.00); // 15 phi
}

TEST(LapLength, ProductOfTheCoefficientsAtLeastTheMinimum) {
    EXPECT_DOUBLE_EQ(l_0(410.19, 1, 1, 1, 1, 1.5, 200), 410.19 * 1.5); // 615.285, shown 615.29
    EXPECT_DOUBLE_EQ(l_0(100, 1, 1, 1, 1, 1.5, 200), 200);
}

TEST(BarOffset, ByAlignment) {
    EXPECT_DOUBLE_EQ(barOffset(Alignment::top, true, 300, 300, 40, 30), 10);
    EXPECT_DOUBLE_EQ(barOffset(Alignment::bottom, true, 500, 300, 40, 30), 190); // |460 - 270|
    EXPECT_DOUBLE_EQ(barOffset(Alignment::top, false, 500, 300, 40, 30), 190);
    EXPECT_DOUBLE_EQ(barOffset(Alignment::bottom, false, 500, 300, 40, 30), 10);
    EXPECT_DOUBLE_EQ(barOffset(Alignment::centred, true, 500, 300, 40, 30), 90); // |210 - 120|
}

TEST(AnchorageDepthOfALap, CoverPlusTheLongerLapAndTheOffsetBeyond4Phi) {
    EXPECT_DOUBLE_EQ(l_v_lap(30, 615.29, 600, 10, 12), 645.29);
    EXPECT_DOUBLE_EQ(l_v_lap(30, 615.29, 700, 10, 12), 730.00);
    EXPECT_DOUBLE_EQ(l_v_lap(30, 615.29, 615.29, 190, 12), 645.29 + 142);
    EXPECT_DOUBLE_EQ(l_v_lap(30, 615.29, 615.29, 48, 12), 645.29); // exactly 4 phi apart
}

TEST(ShiftOfTheTensionLine, HalfTheLeverArmOverTanTheta) {
    EXPECT_NEAR(a_l(270, 3.14159265358979 / 4), 135, 1e-9);
}

} // namespace
} // namespace tenacor::rebar::calculation
