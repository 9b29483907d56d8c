// The epoxy resin for threaded rods: every certified number of every hammer-drilled and cored row as
// the detail windows show it under both regional formats.
#include "resin_windows.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::resin;

namespace {

// The run finds its product data by this text: rods values asked for under another product name do
// not apply.
const char* const rx720 = "Tenacor RX 720";
// The position of a range here is the first index of tauCr and tauUcr, so reordering this list
// means reordering those blocks too.
const char* const ranges[] = {"24°C/40°C", "43°C/60°C", "43°C/72°C"};

// One drilling method: its diameters, steel by class (4.6, 5.8, 8.8, A4/HCR-70, A4/HCR-50; 0 where
// the row does not serve the class), bond strengths by range and hole condition, installation
// factor by hole condition and alpha_N,seis of combined failure (0: no seismic values).
struct Drilling {
    // Used as the position in the drilling list: 1 in the hammer table, 2 in the cored one.
    int perforazione;
    // Number of columns in use. The arrays always have 8, and the loops stop at count, so the
    // zero-filled columns 5 to 7 of the cored table are never taken for diameters.
    int count;
    int d[8];
    // Indexed by class, then by diameter. Only a 0 in NRks marks a class as not served; the zeros
    // of the other two tables are never compared.
    double NRks[5][8], VRks[5][8], M0Rks[5][8];
    // Indexed by range, then hole condition less 1, then diameter. A 0 in tauCr is expected in the
    // box as "-".
    double tauCr[3][2][8], tauUcr[3][2][8];
    double gamma[2][8];
    double alphaNseisComb[8];
};

// Columns follow the diameter list: M12 is column 2, so its class 8.8 row reads 67, 34 and 105.
// The two stainless rows complement each other: A4/HCR-70 ends at M24 and A4/HCR-50 starts at M27.
const Drilling hammer{1,
                      8,
                      {8, 10, 12, 16, 20, 24, 27, 30},
                      {{15, 23, 34, 63, 98, 141, 184, 224},
                       {18, 29, 42, 78, 122, 176, 230, 280},
                       {29, 46, 67, 125, 196, 282, 368, 449},
                       {26, 41, 59, 110, 171, 247, 0, 0},
                       {0, 0, 0, 0, 0, 0, 230, 281}},
                      {{7, 12, 17, 31, 49, 71, 92, 112},
                       {9, 15, 21, 39, 61, 88, 115, 140},
                       {15, 23, 34, 63, 98, 141, 184, 224},
                       {13, 20, 30, 55, 86, 124, 0, 0},
                       {0, 0, 0, 0, 0, 0, 115, 140}},
                      {{15, 30, 52, 133, 260, 449, 666, 900},
                       {19, 37, 65, 166, 324, 560, 833, 1123},
                       {30, 60, 105, 266, 519, 896, 1333, 1797},
                       {26, 52, 92, 232, 454, 784, 0, 0},
                       {0, 0, 0, 0, 0, 0, 832, 1125}},
                      {{{0, 0, 7.5, 6.5, 6, 5.5, 5.5, 5.5}, {0, 0, 7.5, 6, 5, 4.5, 4.5, 4}},
                       {{0, 0, 4.5, 4, 3.5, 3.5, 3.5, 3.5}, {0, 0, 4.5, 4, 3.5, 3.5, 3.5, 3.5}},
                       {{0, 0, 4, 3.5, 3, 3, 3, 3}, {0, 0, 4, 3.5, 3, 3, 3, 3}}},
                      {{{15, 15, 15, 14, 13, 12, 12, 12}, {15, 14, 13, 10, 9.5, 8.5, 7.5, 7}},
                       {{9.5, 9.5, 9, 8.5, 8, 7.5, 7.5, 7.5}, {9.5, 9.5, 9, 8.5, 7.5, 7, 6.5, 6}},
                       {{8.5, 8.5, 8, 7.5, 7, 7, 6.5, 6.5}, {8.5, 8.5, 8, 7.5, 7, 6, 5.5, 5.5}}},
                      {{1.8, 1.8, 1.8, 1.8, 2.1, 2.1, 2.1, 2.1}, {2.1, 2.1, 2.1, 2.1, 2.1, 2.1, 2.1, 2.1}},
                      {0, 0, 0.68, 0.68, 0.68, 0.69, 0.69, 0.69}};

// Empty braces leave zeros, and these carry meaning: no A4/HCR-50, no cracked bond strength at any
// diameter, and no seismic factor, so every cored seismic run is expected to be refused.
const Drilling cored{
    2,
    5,
    {10, 12, 16, 20, 24},
    {{0, 0, 0, 0, 0}, {29, 42, 78, 122, 176}, {46, 67, 125, 196, 282}, {41, 59, 110, 171, 247}, {}},
    {{0, 0, 0, 0, 0}, {15, 21, 39, 61, 88}, {23, 34, 63, 98, 141}, {20, 30, 55, 86, 124}, {}},
    {{0, 0, 0, 0, 0}, {37, 65, 166, 324, 560}, {60, 105, 266, 519, 896}, {52, 92, 232, 454, 784}, {}},
    {},
    {{{11, 10, 10, 9.5, 9}, {9, 10, 9.5, 9.5, 8.5}},
     {{7, 6.5, 6, 6, 5.5}, {5.5, 6.5, 6, 6, 5.5}},
     {{6, 6, 5.5, 5, 5}, {5, 6, 5, 5, 5}}},
    {{1.5, 1.8, 1.8, 1.8, 1.8}, {1.5, 1.8, 1.8, 1.8, 1.8}},
    {}};

// Same order as the first index of the steel tables and as the two factor lists below; the English
// list must match it entry by entry.
const char* const classes[5] = {"classe 4.6", "classe 5.8", "classe 8.8", "A4/HCR-70", "A4/HCR-50"};
const char* const englishClasses[5] = {"class 4.6", "class 5.8", "class 8.8", "A4/HCR-70", "A4/HCR-50"};
constexpr double gammaMs[5] = {2, 1.5, 1.5, 1.87, 2.86};
constexpr double gammaMsV[5] = {1.67, 1.25, 1.25, 1.56, 2.38};

// Each check sets the input window, runs the writer, then reads the boxes. The order matters:
// rodRun empties the boxes before filling them, so a value left by the previous combination cannot
// pass for a new one.
struct Rx720Rods : ProductWindows {
    void checkSteel(const Drilling& t) {
        for (int i = 0; i < t.count; ++i)
            for (int c = 0; c < 5; ++c)
                for (const char* text : {classes[c], englishClasses[c]}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "drilling " << t.perforazione << " M" << t.d[i] << " " << text);
                    choose("Ancoraggi1", {.prodotto = rx720,
                                          .perforazione = t.perforazione,
                                          .d = t.d[i],
                                          .grade = text,
                                          .temperature = "24°C/40°C"});
                    const ResinValues v = rodRun();
                    // For example M27 with A4/HCR-70: the run must stop at the first steel value,
                    // so there are no boxes to compare.
                    if (t.NRks[c][i] == 0) {
                        EXPECT_EQ(v.failed, "NRks"); // the row does not serve the class
                        continue;
                    }
                    // A failed ASSERT leaves only this helper, so the test still goes on to the
                    // other drilling table.
                    ASSERT_FALSE(v.failed);
                    EXPECT_EQ(box("Ancoraggi4", "Text3"), shown(t.NRks[c][i]));
                    EXPECT_EQ(box("Ancoraggi4", "Text1"), shown(gammaMs[c]));
                    // The quotient is rounded to two decimals by shown: M12 A4/HCR-70 gives 59 /
                    // 1.87 = 31.55.
                    EXPECT_EQ(box("Ancoraggi4", "Text4"), shown(t.NRks[c][i] / gammaMs[c]));
                    EXPECT_EQ(box("Ancoraggi2", "Text48"), shown(gammaMsV[c]));
                    // The table value appears unreduced because the lever-arm case stays at its
                    // default 1, without lever arm.
                    EXPECT_EQ(box("Ancoraggi2", "Text47"), shown(t.VRks[c][i]));
                    EXPECT_EQ(box("Ancoraggi8", "Text14"), shown(t.M0Rks[c][i]));
                    // These three do not vary with row or class, hence literals instead of table
                    // columns.
                    EXPECT_EQ(box("Ancoraggi2", "Text57"), shown(2));
                    EXPECT_EQ(box("Ancoraggi2", "Text51"), shown(1.5));
                    EXPECT_EQ(box("Ancoraggi2", "Text83"), shown(1.5));
                }
    }
    // Class 8.8 is used throughout because every row of both tables serves it, so steel never
    // stops the run.
    void checkBond(const Drilling& t) {
        for (int i = 0; i < t.count; ++i)
            for (int r = 0; r < 3; ++r)
                for (int hole = 1; hole <= 2; ++hole) {
                    SCOPED_TRACE(::testing::Message() << "drilling " << t.perforazione << " M" << t.d[i]
                                                      << " " << ranges[r] << " hole " << hole);
                    // The large depth keeps the distance checked below under its cap of 3 h_ef =
                    // 3000: the largest one, M30 with 12, is 20 x 30 x (12 / 7.5)^0.5 = 758.95.
                    choose("Ancoraggi1", {.prodotto = rx720,
                                          .perforazione = t.perforazione,
                                          .d = t.d[i],
                                          .grade = "classe 8.8",
                                          .temperature = ranges[r],
                                          .hole = hole,
                                          .hef = "1000",
                                          .h = "2000"});
                    ASSERT_FALSE(rodRun().failed);
                    const double ucr = t.tauUcr[r][hole - 1][i];
                    // A missing cracked strength does not stop the run here, since the concrete
                    // choice stays at its default 2.
                    EXPECT_EQ(box("Ancoraggi8", "Text60"), bond(t.tauCr[r][hole - 1][i]));
                    EXPECT_EQ(box("Ancoraggi8", "Text61"), bond(ucr));
                    // M16, first range, dry: 20 x 16 x (14 / 7.5)^0.5 = 437.20.
                    EXPECT_EQ(box("Ancoraggi8", "Text62"), shown(20 * t.d[i] * std::sqrt(ucr / 7.5)));
                    for (const char* b : {"Text57", "Text22", "Text36"})
                        EXPECT_EQ(box("Ancoraggi4", b), shown(t.gamma[hole - 1][i])) << b;
                }
    }
    void checkSeismic(const Drilling& t) {
        for (int i = 0; i < t.count; ++i) {
            SCOPED_TRACE(::testing::Message() << "drilling " << t.perforazione << " M" << t.d[i]);
            choose("Ancoraggi1", {.prodotto = rx720,
                                  .perforazione = t.perforazione,
                                  .d = t.d[i],
                                  .grade = "classe 8.8",
                                  .temperature = "24°C/40°C",
                                  .cls = 1,
                                  .seismic = true,
                                  .n = 2});
            const ResinValues v = rodRun();
            // Expected for M8, M10 and all cored rows. They also lack a cracked bond strength
            // while the concrete choice is 1, yet the reason reported must be the seismic one.
            if (t.alphaNseisComb[i] == 0) {
                EXPECT_EQ(v.refusal, Refusal::NoSeismicValues);
                continue;
            }
            ASSERT_FALSE(v.failed);
            // Only the third factor changes with the diameter: 0.68 for M12 to M20, 0.69 from M24.
            const std::pair<const char*, double> tension[] = {
                {"Text4", 1}, {"Text5", 1}, {"Text9", t.alphaNseisComb[i]}, {"Text14", 1}};
            for (const auto& [b, value] : tension)
                EXPECT_EQ(box("Ancoraggi6", b), shown(value)) << b;
            // Same for every diameter that has seismic values, so not kept in the table.
            const std::pair<const char*, double> shear[] = {{"Text4", 0.7}, {"Text5", 1}, {"Text9", 1}};
            for (const auto& [b, value] : shear)
                EXPECT_EQ(box("Ancoraggi7", b), shown(value)) << b;
        }
    }
};

TEST_P(Rx720Rods, EverySteelValueOfEveryRowAndClass) {
    checkSteel(hammer);
    checkSteel(cored);
}

TEST_P(Rx720Rods, EveryBondStrengthAndInstallationFactor) {
    checkBond(hammer);
    checkBond(cored);
}

// The cored pass checks refusals only, as its alphaNseisComb is all zeros.
TEST_P(Rx720Rods, SeismicFactorsOfCategoryC1) {
    checkSeismic(hammer);
    checkSeismic(cored);
}

// Runs every test twice, true for Italian and false for English: 1123 is expected as "1.123,00"
// and then as "1,123.00".
INSTANTIATE_TEST_SUITE_P(Formats, Rx720Rods, ::testing::Bool());

} // namespace
