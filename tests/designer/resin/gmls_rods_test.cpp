// The polyester resin for threaded rods, verified by its pull-out resistance: every certified number
// of every diameter and grade as the detail windows show it under both regional formats, the dashes
// in place of bond strengths, and the worked lever-arm examples of its certificate, read exactly.
#include "resin_windows.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::resin;

namespace {

const char* const gmls = "Tenacor GM LS";

struct GradeRow {
    int d;
    const char* it; // the Italian item; the English one selects the same row
    const char* en;
    double NRks, gammaMs, gammaMsV, VRks, m0rks;
    const char* NRds; // as the certificate's table shows it (Italian)
};

const GradeRow grades[] = {
    {8, "classe 4.8", "class 4.8", 15, 2, 1.67, 7, 15, "7,50"},
    {8, "classe 5.8", "class 5.8", 18, 1.5, 1.25, 9, 19, "12,00"},
    {8, "A4-70", "A4-70", 26, 1.9, 1.56, 13, 26, "13,68"},
    // 29 / 1.6 = 18.125: the number text rounds the half up, as it rounds every half.
    {8, "A4-80", "A4-80", 29, 1.6, 1.33, 15, 30, "18,13"},
    {10, "classe 4.8", "class 4.8", 23, 2, 1.67, 12, 30, "11,50"},
    {10, "classe 5.8", "class 5.8", 29, 1.5, 1.25, 15, 37, "19,33"},
    {10, "A4-70", "A4-70", 41, 1.9, 1.56, 20, 52, "21,58"},
    {10, "A4-80", "A4-80", 46, 1.6, 1.33, 23, 60, "28,75"},
    {12, "classe 4.8", "class 4.8", 34, 2, 1.67, 17, 52, "17,00"},
    {12, "classe 5.8", "class 5.8", 42, 1.5, 1.25, 21, 66, "28,00"},
    {12, "A4-70", "A4-70", 59, 1.9, 1.56, 30, 92, "31,05"},
    {12, "A4-80", "A4-80", 67, 1.6, 1.33, 34, 105, "41,88"},
    {16, "classe 4.8", "class 4.8", 63, 2, 1.67, 31, 133, "31,50"},
    {16, "classe 5.8", "class 5.8", 79, 1.5, 1.25, 39, 166, "52,67"},
    {16, "A4-70", "A4-70", 110, 1.9, 1.56, 55, 233, "57,89"},
    {16, "A4-80", "A4-80", 126, 1.6, 1.33, 63, 266, "78,75"},
    {20, "classe 4.8", "class 4.8", 98, 2, 1.67, 49, 260, "49,00"},
    {20, "classe 5.8", "class 5.8", 123, 1.5, 1.25, 61, 325, "82,00"},
    {20, "A4-70", "A4-70", 172, 1.9, 1.56, 86, 454, "90,53"},
    {20, "A4-80", "A4-80", 196, 1.6, 1.33, 98, 519, "122,50"},
    {24, "classe 4.8", "class 4.8", 141, 2, 1.67, 71, 449, "70,50"},
    {24, "classe 5.8", "class 5.8", 177, 1.5, 1.25, 88, 561, "118,00"},
    {24, "A4-70", "A4-70", 247, 1.9, 1.56, 124, 786, "130,00"},
    {24, "A4-80", "A4-80", 282, 1.6, 1.33, 141, 898, "176,25"},
};

// N_Rk,s of pull-out [kN] by diameter; every other value of this table is the same for all.
const std::pair<int, double> NRkp[] = {{8, 16}, {10, 35}, {12, 35}, {16, 50}, {20, 75}, {24, 95}};

using GmlsRods = ProductWindows;

TEST_P(GmlsRods, EveryGradeOfEveryDiameter) {
    for (const GradeRow& g : grades) {
        for (const char* text : {g.it, g.en}) {
            SCOPED_TRACE(::testing::Message() << "M" << g.d << " " << text);
            choose("Ancoraggi1", {.prodotto = gmls, .d = g.d, .grade = text});
            ASSERT_FALSE(rodRun().failed);
            EXPECT_EQ(box("Ancoraggi4", "Text3"), shown(g.NRks));
            EXPECT_EQ(box("Ancoraggi4", "Text1"), shown(g.gammaMs));
            EXPECT_EQ(box("Ancoraggi4", "Text4"), local(g.NRds));
            EXPECT_EQ(box("Ancoraggi2", "Text48"), shown(g.gammaMsV));
            EXPECT_EQ(box("Ancoraggi2", "Text47"), shown(g.VRks));
            EXPECT_EQ(box("Ancoraggi8", "Text14"), shown(g.m0rks));
        }
    }
}

TEST_P(GmlsRods, PullOutResistanceDashesAndFixedDistances) {
    for (const auto& [d, value] : NRkp) {
        SCOPED_TRACE(::testing::Message() << "M" << d);
        // Whatever the temperature and hole lists show (they are hidden for this product) and the depth.
        choose(
            "Ancoraggi1",
            {.prodotto = gmls, .d = d, .grade = "classe 4.8", .temperature = "-", .hole = 0, .hef = "333"});
        ASSERT_FALSE(rodRun().failed);
        EXPECT_EQ(box("Ancoraggi4", "Text56"), shown(value));
        for (const char* b : {"Text60", "Text61", "Text62", "Text63"})
            EXPECT_EQ(box("Ancoraggi8", b), "-") << b;
        const std::pair<const char*, double> distances[] = {
            {"Text17", 160}, {"Text16", 80}, {"Text26", 120}, {"Text25", 240}};
        for (const auto& [b, mm] : distances)
            EXPECT_EQ(box("Ancoraggi8", b), shown(mm)) << b;
        for (const char* b : {"Text57", "Text22", "Text36"})
            EXPECT_EQ(box("Ancoraggi4", b), shown(1.8)) << b;
        EXPECT_EQ(box("Ancoraggi2", "Text57"), shown(2));
        EXPECT_EQ(box("Ancoraggi2", "Text51"), shown(1.5));
        EXPECT_EQ(box("Ancoraggi2", "Text83"), shown(1.5));
    }
}

TEST_P(GmlsRods, LeverArmReadsTheTensionExactlyUnderEitherFormat) {
    // M8 class 4.8, non-bearing layer, alpha_M 1, e1 10: before any distribution 15 / 14 = 1.07.
    choose("Ancoraggi1",
           {.prodotto = gmls, .d = 8, .grade = "classe 4.8", .testCase = 2, .e1 = "10", .alfaM = "1"});
    ASSERT_FALSE(rodRun().failed);
    EXPECT_EQ(box("Ancoraggi2", "Text47"), shown(1.07));
    // N^h_Sd shown as 3,00 or 3.00 and N_Rd,s as 7,50 or 7.50 read as 3 and 7.5 under both formats:
    // 15 (1 - 3 / 7.5) / 14 = 0.64.
    program.form("Ancoraggi4").control<forms::TextBox>("Text13").setText(shown(3));
    ASSERT_FALSE(rodRun().failed);
    EXPECT_EQ(box("Ancoraggi2", "Text47"), shown(0.64));
    // M16 class 4.8: 133 (1 - 10 / 31.5) / 18 = 5.04 under both formats.
    choose("Ancoraggi1",
           {.prodotto = gmls, .d = 16, .grade = "classe 4.8", .testCase = 2, .e1 = "10", .alfaM = "1"});
    program.form("Ancoraggi4").control<forms::TextBox>("Text13").setText(shown(10));
    ASSERT_FALSE(rodRun().failed);
    EXPECT_EQ(box("Ancoraggi2", "Text47"), shown(5.04));
}

INSTANTIATE_TEST_SUITE_P(Formats, GmlsRods, ::testing::Bool());

ResinInput rod(int d, const char* grade, int testCase, double e1, double alfaM, double NhSd) {
    ResinInput in;
    in.prodotto = gmls;
    in.d = d;
    in.steelGrade = grade;
    in.leverArmCase = testCase;
    in.e1 = e1;
    in.alfaM = alfaM;
    in.NhSd = NhSd;
    in.hef = 125;
    in.h = 250;
    return in;
}

TEST(GmlsRodKernel, LeverArmCases) {
    const struct {
        int d;
        const char* grade;
        int testCase;
        double e1, alfaM, NhSd, VRks;
    } cases[] = {
        {8, "classe 4.8", 3, 4, 1, 0, 7.00},     // d / 2 = e1: no lever arm
        {8, "classe 4.8", 3, 5, 1, 0, 1.67},     // 15 / 9
        {8, "classe 4.8", 5, 10, 1, 0, 1.50},    // 15 / 10
        {8, "classe 4.8", 2, 10, 1, 10, 0.00},   // 15 (1 - 10 / 7.5) / 14 < 0: none left
        {16, "classe 4.8", 3, 8, 1, 0, 31.00},   // d / 2 = e1
        {16, "classe 4.8", 3, 10, 1, 0, 7.39},   // 133 / 18
        {20, "classe 5.8", 2, 15, 2, 20, 19.66}, // 325 x 2 (1 - 20 / 82) / 25
        {24, "classe 5.8", 4, 20, 1, 0, 17.53},  // 561 / 32
        {24, "A4-80", 5, 30, 1, 0, 29.93},       // 898 / 30
        {8, "classe 4.8", 2, 10, 0, 0, 0.00},    // no restraint given: alpha_M 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(resinValues(gmlsRods(), rod(c.d, c.grade, c.testCase, c.e1, c.alfaM, c.NhSd)).VRks, c.VRks)
            << "M" << c.d << " case " << c.testCase << " e1 " << c.e1;
    // Stand-off with clamping and no e1: no lever length, refused.
    EXPECT_EQ(resinValues(gmlsRods(), rod(8, "classe 4.8", 5, 0, 1, 0)).failed, "VRks");
}

TEST(GmlsRodKernel, NoSeismicValuesNoOtherGrades) {
    ResinInput in = rod(12, "classe 5.8", 1, 0, 1, 0);
    in.seismicCheck = true;
    in.categoryC1 = true;
    in.n = 4;
    EXPECT_EQ(resinValues(gmlsRods(), in).refusal, Refusal::NoSeismicValues);
    EXPECT_EQ(resinValues(gmlsRods(), rod(12, "classe 8.8", 1, 0, 1, 0)).failed, "NRks");
    EXPECT_EQ(resinValues(gmlsRods(), rod(27, "classe 5.8", 1, 0, 1, 0)).refusal, Refusal::NoRow);
}

} // namespace
