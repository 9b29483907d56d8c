// The seismic epoxy resin for threaded rods: every certified number of every diameter as the detail
// windows show it under both regional formats, the splitting distances from the minimum member
// thickness, and the seismic category C2 with its own bond strength in any hole condition.
#include "resin_windows.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::resin;

namespace {

const char* const quake = "Tenacor RX 910 Quake";
// The column order of every table below: index i means the same diameter in each, and the loops
// run to 8. A diameter added here needs a column in each table and a new loop bound.
constexpr int diameters[] = {8, 10, 12, 16, 20, 24, 27, 30};

// Steel by grade (5.8, 8.8, the stainless A4-80 and A4/HCR-70) and diameter; 0: no such grade.
constexpr double NRks[3][8] = {{18, 29, 42, 78, 122, 176, 230, 280},
                               {29, 46, 67, 125, 196, 282, 368, 449},
                               {26, 41, 59, 110, 171, 247, 0, 0}};
// Shear resistance without lever arm, in the rows of NRks. The stainless zeros for M27 and M30 are
// not compared, since the steel test leaves those cases at the zero in NRks.
constexpr double VRks[3][8] = {
    {9, 15, 21, 39, 61, 88, 115, 140}, {15, 23, 34, 63, 98, 141, 184, 224}, {13, 20, 30, 55, 86, 124, 0, 0}};
// Bending resistance, the numerator of the lever-arm formula: the 1797 of M30 class 8.8 returns in
// the kernel test below.
constexpr double M0Rks[3][8] = {{19, 37, 65, 166, 324, 560, 833, 1123},
                                {30, 60, 105, 266, 519, 896, 1333, 1797},
                                {26, 52, 92, 232, 454, 784, 0, 0}};
// One factor for each steel row, whatever the diameter. The design value is derived from it, not
// tabulated: M12 class 8.8 gives 67 / 1.5 = 44.67.
constexpr double gammaMs[3] = {1.5, 1.5, 1.87};
constexpr double gammaMsV[3] = {1.25, 1.25, 1.56};
// tau_Rk,cr / tau_Rk,ucr by range (the same in both hole conditions) and diameter.
constexpr double tauCr[2][8] = {{0, 0, 7, 7, 7, 7, 0, 0}, {0, 0, 5.5, 5.5, 5.5, 5.5, 0, 0}};
// No zero here: every diameter has a non-cracked strength in both ranges, so the combined-failure
// distance can be worked out for all of them.
constexpr double tauUcr[2][8] = {{12, 11, 11, 11, 10, 10, 10, 10}, {9, 8.5, 8.5, 8.5, 7, 7, 7, 7}};
// tau_Rk,C2 by range; 0: category C2 not certified.
constexpr double tauC2[2][8] = {{0, 0, 0, 2.9, 2.8, 2.6, 0, 0}, {0, 0, 0, 2.2, 2.1, 2, 0, 0}};
// Index t of the bond tables follows this order.
const char* const ranges[] = {"24°C/40°C", "50°C/80°C"};

using QuakeRods = ProductWindows;

// Italian and English names of a class have to select the same steel row, and so do the two
// stainless grades, which share row 2.
TEST_P(QuakeRods, EverySteelValueOfEveryDiameterAndGrade) {
    for (int i = 0; i < 8; ++i) {
        const struct {
            const char* text;
            int row;
        } grades[] = {{"classe 5.8", 0}, {"class 5.8", 0}, {"classe 8.8", 1},
                      {"class 8.8", 1},  {"A4-80", 2},     {"A4/HCR-70", 2}};
        for (const auto& g : grades) {
            SCOPED_TRACE(::testing::Message() << "M" << diameters[i] << " " << g.text);
            choose("Ancoraggi1",
                   {.prodotto = quake, .d = diameters[i], .grade = g.text, .temperature = "24°C/40°C"});
            const ResinValues v = rodRun();
            // This has to come before the ASSERT below, which would end the whole test at the
            // first missing grade and leave the later diameters unchecked.
            if (NRks[g.row][i] == 0) {
                EXPECT_EQ(v.failed, "NRks"); // M27 and M30 have no stainless grade
                continue;
            }
            ASSERT_FALSE(v.failed);
            EXPECT_EQ(box("Ancoraggi4", "Text3"), shown(NRks[g.row][i]));
            EXPECT_EQ(box("Ancoraggi4", "Text1"), shown(gammaMs[g.row]));
            // The quotient is rounded when it is turned into text: 26 / 1.87 = 13.904 is compared
            // as 13.90 in the current format.
            EXPECT_EQ(box("Ancoraggi4", "Text4"), shown(NRks[g.row][i] / gammaMs[g.row]));
            EXPECT_EQ(box("Ancoraggi2", "Text48"), shown(gammaMsV[g.row]));
            EXPECT_EQ(box("Ancoraggi2", "Text47"), shown(VRks[g.row][i]));
            EXPECT_EQ(box("Ancoraggi8", "Text14"), shown(M0Rks[g.row][i]));
            EXPECT_EQ(box("Ancoraggi2", "Text57"), shown(2));
            EXPECT_EQ(box("Ancoraggi2", "Text51"), shown(1.5));
            EXPECT_EQ(box("Ancoraggi2", "Text83"), shown(1.5));
        }
        // Class 4.6 is no grade of this product.
        choose("Ancoraggi1",
               {.prodotto = quake, .d = diameters[i], .grade = "classe 4.6", .temperature = "24°C/40°C"});
        // An unknown grade is reported by the same field as a known grade that lacks this
        // diameter: no tensile resistance is found.
        EXPECT_EQ(rodRun().failed, "NRks");
    }
}

// An h_ef of 1000 puts the limit 3 h_ef at 3000, far above the largest distance in the table, 20 x
// 30 x (10 / 7.5)^0.5 = 692.82, so the formula itself is compared. h stays above hmin because a
// thinner member is refused.
TEST_P(QuakeRods, EveryBondStrengthAndInstallationFactor) {
    for (int i = 0; i < 8; ++i)
        for (int t = 0; t < 2; ++t)
            for (int hole = 1; hole <= 2; ++hole) {
                SCOPED_TRACE(::testing::Message()
                             << "M" << diameters[i] << " " << ranges[t] << " hole " << hole);
                choose("Ancoraggi1", {.prodotto = quake,
                                      .d = diameters[i],
                                      .grade = "classe 8.8",
                                      .temperature = ranges[t],
                                      .hole = hole,
                                      .hef = "1000",
                                      .h = "2000",
                                      .hmin = "1100"});
                ASSERT_FALSE(rodRun().failed);
                // M8, M10, M27 and M30 have 0 here and still have to pass the run above: in this
                // selection a missing cracked strength refuses nothing.
                EXPECT_EQ(box("Ancoraggi8", "Text60"), bond(tauCr[t][i]));
                EXPECT_EQ(box("Ancoraggi8", "Text61"), bond(tauUcr[t][i]));
                // For M24 in the second range this is 480 x (7 / 7.5)^0.5 = 463.72.
                EXPECT_EQ(box("Ancoraggi8", "Text62"),
                          shown(20 * diameters[i] * std::sqrt(tauUcr[t][i] / 7.5)));
                // The hole condition changes these factors and not the bond strengths: 1.5 for
                // hole 1, 1.8 for hole 2.
                for (const char* b : {"Text57", "Text22", "Text36"})
                    EXPECT_EQ(box("Ancoraggi4", b), shown(hole == 1 ? 1.5 : 1.8)) << b;
            }
}

// With the seismic check on and C1 off, the run takes category C2. The expected strength is
// indexed by range and diameter alone, so both hole conditions must give the same one.
TEST_P(QuakeRods, SeismicCategoryC2TakesItsOwnBondStrengthInAnyHole) {
    for (int i = 0; i < 8; ++i)
        for (int t = 0; t < 2; ++t)
            for (int hole = 1; hole <= 2; ++hole) {
                SCOPED_TRACE(::testing::Message()
                             << "M" << diameters[i] << " " << ranges[t] << " hole " << hole);
                choose("Ancoraggi1", {.prodotto = quake,
                                      .d = diameters[i],
                                      .grade = "classe 8.8",
                                      .temperature = ranges[t],
                                      .hole = hole,
                                      .cls = 1,
                                      .hef = "1000",
                                      .h = "2000",
                                      .hmin = "1100",
                                      .seismic = true,
                                      .n = 4,
                                      .C1 = false});
                const ResinValues v = rodRun();
                // M16, M20 and M24 alone have C2 values. M12 is refused although it has a static
                // cracked strength, so that strength must not stand in for the seismic one. A
                // refusal also leaves the factor box empty.
                if (tauC2[t][i] == 0) {
                    EXPECT_EQ(v.refusal, Refusal::NoSeismicValues);
                    EXPECT_EQ(box("Ancoraggi6", "Text4"), "");
                    continue;
                }
                ASSERT_FALSE(v.failed);
                // The C2 strength takes the place of the cracked one, 2.9 instead of 7 for M16 in
                // the first range, and the non-cracked box shows a dash.
                EXPECT_EQ(box("Ancoraggi8", "Text60"), shown(tauC2[t][i]));
                EXPECT_EQ(box("Ancoraggi8", "Text61"), "-");
                // The combined-failure distance still comes from the static non-cracked strength.
                EXPECT_EQ(box("Ancoraggi8", "Text62"),
                          shown(20 * diameters[i] * std::sqrt(tauUcr[t][i] / 7.5)));
                // These boxes hold a bare 1, the same in both formats, whereas shown(1) writes two
                // decimals; the two kinds of expectation can't be swapped.
                for (const auto& [window, b] :
                     std::initializer_list<std::pair<const char*, const char*>>{{"Ancoraggi6", "Text4"},
                                                                                {"Ancoraggi6", "Text5"},
                                                                                {"Ancoraggi6", "Text9"},
                                                                                {"Ancoraggi6", "Text14"},
                                                                                {"Ancoraggi7", "Text4"},
                                                                                {"Ancoraggi7", "Text5"},
                                                                                {"Ancoraggi7", "Text9"}})
                    EXPECT_EQ(box(window, b), "1") << window << " " << b;
                // Four anchors, gap not filled.
                EXPECT_EQ(box("Ancoraggi7", "Text3"), shown(0.5));
                EXPECT_EQ(box("Ancoraggi6", "Text3"), shown(1));
                // With n at 4 these two boxes expect 0.75 and 0.85; for the single bar in
                // BarMembers::checkMember the boxes of the same names expect 0.85 and 1.
                EXPECT_EQ(box("Ancoraggi6", "Text6"), shown(0.75));
                EXPECT_EQ(box("Ancoraggi6", "Text10"), shown(0.85));
                EXPECT_EQ(box("Ancoraggi7", "Text1"), shown(0.85));
                EXPECT_EQ(box("Ancoraggi7", "Text6"), shown(0.75));
            }
}

// Here h_ef is 100 and hmin 140. The spacing is 4 h_ef at the minimum thickness and 2 h_ef from h
// = 200 on. The 170 case lies midway between 140 and 200 and gets the midway value, 300; the edge
// distance is half the spacing.
TEST_P(QuakeRods, SplittingFromTheMinimumThickness) {
    // M8, 24°C/40°C: s_cr,Np = 20 x 8 x (12 / 7.5)^0.5 = 202.39, below 3 h_ef = 300.
    const struct {
        const char* h;
        double scrsp, ccrsp;
    } cases[] = {{"140", 400, 200}, {"170", 300, 150}, {"200", 200, 100}, {"260", 200, 100}};
    for (const auto& c : cases) {
        choose("Ancoraggi1", {.prodotto = quake,
                              .d = 8,
                              .grade = "classe 5.8",
                              .temperature = "24°C/40°C",
                              .hef = "100",
                              .h = c.h,
                              .hmin = "140"});
        ASSERT_FALSE(rodRun().failed) << c.h;
        EXPECT_EQ(box("Ancoraggi8", "Text62"), local("202,39"));
        // Half of the already rounded spacing: 202.39 / 2 = 101.195 gives 101,20, while the
        // unrounded 202.386 / 2 would give 101,19. The order of rounding matters.
        EXPECT_EQ(box("Ancoraggi8", "Text63"), local("101,20"));
        EXPECT_EQ(box("Ancoraggi8", "Text25"), shown(c.scrsp)) << c.h;
        EXPECT_EQ(box("Ancoraggi8", "Text26"), shown(c.ccrsp)) << c.h;
    }
    // A member thinner than its minimum has no splitting distance: refused.
    choose("Ancoraggi1", {.prodotto = quake,
                          .d = 8,
                          .grade = "classe 5.8",
                          .temperature = "24°C/40°C",
                          .hef = "100",
                          .h = "130",
                          .hmin = "140"});
    // At 130 against a minimum of 140 the spacing is not held at its 400 limit; the run fails and
    // names the spacing.
    EXPECT_EQ(rodRun().failed, "scrsp_cert");
}

// Bool() supplies false and true, so each TEST_P above runs once under each format.
INSTANTIATE_TEST_SUITE_P(Formats, QuakeRods, ::testing::Bool());

// A combination that passes, from which each kernel test changes what it needs. Non-cracked
// concrete admits every diameter, and h = 400 exceeds hmin = 250, so a refusal in a test comes
// from what that test sets.
ResinInput rod(int d, const char* grade) {
    ResinInput in;
    in.prodotto = quake;
    in.d = d;
    in.steelGrade = grade;
    in.leverArmCase = 1;
    in.temperatureRange = "24°C/40°C";
    in.holeCondition = 1;
    in.concreteState = 2;
    in.hef = 200;
    in.h = 400;
    in.hmin = 250;
    return in;
}

// Case 2 takes d / 2 + e1 as lever length, case 5 takes e1 alone, and case 3 drops the lever arm
// while e1 does not exceed d / 2. alfaM multiplies the bending resistance.
TEST(QuakeRodKernel, LeverArm) {
    ResinInput in = rod(30, "classe 8.8");
    in.alfaM = 1;
    in.e1 = 50;
    in.leverArmCase = 2;
    EXPECT_EQ(resinValues(quakeRods(), in).VRks, 27.65); // 1797 / (15 + 50)
    in.leverArmCase = 5;
    EXPECT_EQ(resinValues(quakeRods(), in).VRks, 35.94); // 1797 / 50
    // With 100 kN on the rod, N_Rd,s read exactly as 299.33: 1797 (1 - 100 / 299.33) / 65.
    in.leverArmCase = 2;
    // The design resistance comes from the steel table, 449 / 1.5 = 299.33, so the factor is about
    // 0.666 and 27.65 falls to 18.41.
    in.NhSd = 100;
    EXPECT_EQ(resinValues(quakeRods(), in).VRks, 18.41);
    // M12 class 8.8, alpha_M 2, e1 20, 10 kN: 105 x 2 (1 - 10 / 44.67) / 26 = 6.27; e1 alone: 8.15.
    in = rod(12, "classe 8.8");
    in.alfaM = 2;
    in.e1 = 20;
    in.NhSd = 10;
    in.leverArmCase = 2;
    EXPECT_EQ(resinValues(quakeRods(), in).VRks, 6.27);
    // The tension reduction holds for this case too: 210 x 0.776 / 20 = 8.15.
    in.leverArmCase = 5;
    EXPECT_EQ(resinValues(quakeRods(), in).VRks, 8.15);
    // M27 class 5.8: e1 13.5 = d / 2 keeps the value without lever arm.
    in = rod(27, "classe 5.8");
    in.leverArmCase = 3;
    // This is the limit itself, which still counts as no lever arm. With alpha_M 1 the lever
    // formula would give 324 / 27 = 12 instead of 115.
    in.e1 = 13.5;
    EXPECT_EQ(resinValues(quakeRods(), in).VRks, 115.00);
}

TEST(QuakeRodKernel, CombinationsTheCertificateDoesNotGive) {
    // M27 and M30 in cracked concrete: tau_Rk,cr is 0.
    ResinInput in = rod(27, "classe 5.8");
    // rod() sets state 2, under which M27 passes; the change to cracked concrete is what brings
    // the refusal.
    in.concreteState = 1;
    EXPECT_EQ(resinValues(quakeRods(), in).refusal, Refusal::NotCertified);
    // Category C1 is no category of this product.
    in = rod(16, "classe 5.8");
    // M16 has a cracked strength of 7 and a C2 strength, so the refusal below is due to category
    // C1.
    in.concreteState = 1;
    in.seismicCheck = true;
    in.categoryC1 = true;
    in.n = 1;
    EXPECT_EQ(resinValues(quakeRods(), in).refusal, Refusal::NoSeismicValues);
    // Without the seismic verification a flooded M24 hole keeps the static bond strengths.
    in = rod(24, "classe 5.8");
    // M24 has a C2 strength of 2.6, which must not appear while the seismic check is off. The hole
    // condition raises gammaMp from 1.5 to 1.8 and leaves both strengths as they are.
    in.holeCondition = 2;
    const ResinValues v = resinValues(quakeRods(), in);
    EXPECT_EQ(v.tauRkcr, 7);
    EXPECT_EQ(v.tauRkucr, 10);
    EXPECT_EQ(v.gammaMp, 1.8);
    EXPECT_FALSE(v.seismic);
}

} // namespace
