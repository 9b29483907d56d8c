// The epoxy resin for reinforcing bars: every certified number of every member, hammer-drilled and
// cored, as the bar detail windows show it under both regional formats, its worked examples, the
// lever arm read exactly on the second pass, the combinations it does not certify, and the steel of
// every bar row of both bar resins against the strength of the steel.
#include "bar_members.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::resin;

namespace {

const char* const rx720 = "Tenacor RX 720";

const Member epoxy[] = {
    {1,
     "B500(A o B)",
     8,
     28,
     14,
     33,
     "20,00",
     {{0, 14}, {0, 14}, {0, 8.5}, {0, 8.5}, {0, 7.5}, {0, 7.5}},
     {1.8, 2.1},
     0},
    {1,
     "B500(A o B)",
     10,
     43,
     22,
     65,
     "30,71",
     {{0, 14}, {0, 13}, {0, 8.5}, {0, 8.5}, {0, 7.5}, {0, 7.5}},
     {1.8, 2.1},
     0},
    {1,
     "B500(A o B)",
     12,
     62,
     31,
     112,
     "44,29",
     {{7.5, 13}, {7.5, 11}, {4.5, 8}, {4.5, 8}, {4, 7.5}, {4, 7.5}},
     {1.8, 2.1},
     0.68},
    {1,
     "B500(A o B)",
     14,
     85,
     42,
     178,
     "60,71",
     {{7, 13}, {6.5, 10}, {4, 8}, {4, 8}, {3.5, 7}, {4, 7}},
     {1.8, 2.1},
     0.68},
    {1,
     "B500(A o B)",
     16,
     111,
     55,
     265,
     "79,29",
     {{6.5, 12}, {6, 9.5}, {4, 7.5}, {4, 7.5}, {3.5, 7}, {4, 7}},
     {1.8, 2.1},
     0.68},
    {1,
     "B500(A o B)",
     20,
     173,
     86,
     518,
     "123,57",
     {{6, 12}, {5, 8.5}, {3.5, 7}, {3.5, 7}, {3, 6.5}, {3, 6}},
     {2.1, 2.1},
     0.68},
    {1,
     "B500(A o B)",
     25,
     270,
     135,
     1012,
     "192,86",
     {{5.5, 11}, {4.5, 7.5}, {3.5, 7}, {3.5, 6}, {3, 6}, {3, 5.5}},
     {2.1, 2.1},
     0.69},
    {1,
     "B500(A o B)",
     28,
     339,
     169,
     1422,
     "242,14",
     {{5.5, 11}, {4, 7}, {3.5, 6.5}, {3.5, 5.5}, {3, 6}, {3, 5}},
     {2.1, 2.1},
     0.69},
    {1,
     "B500(A o B)",
     32,
     442,
     221,
     2123,
     "315,71",
     {{5.5, 11}, {4, 6}, {3.5, 6.5}, {3, 5}, {3, 6}, {3, 4.5}},
     {2.1, 2.1},
     0.69},
    {2,
     "B500 B",
     10,
     43,
     22,
     65,
     "30,71",
     {{0, 11}, {0, 9}, {0, 7}, {0, 5.5}, {0, 6}, {0, 5}},
     {1.5, 1.5},
     0},
    {2,
     "B500 B",
     12,
     62,
     31,
     112,
     "44,29",
     {{0, 10}, {0, 10}, {0, 6.5}, {0, 6.5}, {0, 6}, {0, 6}},
     {1.8, 1.8},
     0},
    {2,
     "B500 B",
     14,
     85,
     42,
     178,
     "60,71",
     {{0, 10}, {0, 10}, {0, 6.5}, {0, 6.5}, {0, 6}, {0, 5.5}},
     {1.8, 1.8},
     0},
    {2,
     "B500 B",
     16,
     111,
     55,
     265,
     "79,29",
     {{0, 10}, {0, 9.5}, {0, 6}, {0, 6}, {0, 5.5}, {0, 5.5}},
     {1.8, 1.8},
     0},
    {2,
     "B500 B",
     20,
     173,
     86,
     518,
     "123,57",
     {{0, 9.5}, {0, 9.5}, {0, 6}, {0, 6}, {0, 5}, {0, 5}},
     {1.8, 1.8},
     0},
    {2,
     "B500 B",
     25,
     270,
     135,
     1012,
     "192,86",
     {{0, 9}, {0, 8.5}, {0, 5.5}, {0, 5.5}, {0, 5}, {0, 5}},
     {1.8, 1.8},
     0},
};
const char* const epoxyRanges[] = {"24°C/40°C", "24°C/40°C", "43°C/60°C",
                                   "43°C/60°C", "43°C/72°C", "43°C/72°C"};

using BarEpoxy = BarMembers;

TEST_P(BarEpoxy, EveryEpoxyMember) {
    for (const Member& m : epoxy)
        checkMember(rx720, m, epoxyRanges);
}

TEST_P(BarEpoxy, EpoxyHammerDrilled8mm) {
    // 8 mm, no lever arm, 24°C/40°C, dry hole, h_ef 100, h 200, non-cracked.
    choose("Barre1", {.prodotto = rx720, .d = 8, .grade = "B500(A o B)", .temperature = "24°C/40°C"});
    ASSERT_FALSE(barRun().failed);
    const std::pair<const char*, const char*> tension[] = {{"Text3", "28,00"}, {"Text1", "1,40"},
                                                           {"Text4", "20,00"}, {"Text57", "1,80"},
                                                           {"Text22", "1,80"}, {"Text36", "1,80"}};
    for (const auto& [b, text] : tension)
        EXPECT_EQ(box("Barre4", b), local(text)) << b;
    EXPECT_EQ(box("Barre2", "Text47"), local("14,00"));
    EXPECT_EQ(box("Barre2", "Text57"), local("2,00"));
    // 20 x 8 x (14 / 7.5)^0.5 = 218.60 below 3 h_ef; c_cr,sp = h_ef at h / h_ef = 2.
    const std::pair<const char*, const char*> certification[] = {
        {"Text60", "-"},      {"Text61", "14,00"},  {"Text62", "218,60"}, {"Text63", "109,30"},
        {"Text17", "300,00"}, {"Text16", "150,00"}, {"Text26", "100,00"}, {"Text25", "200,00"}};
    for (const auto& [b, text] : certification)
        EXPECT_EQ(box("Barre8", b), local(text)) << b;
    // h 120: c_cr,sp = 260 held at 2.4 h_ef.
    choose("Barre1",
           {.prodotto = rx720, .d = 8, .grade = "B500(A o B)", .temperature = "24°C/40°C", .h = "120"});
    ASSERT_FALSE(barRun().failed);
    EXPECT_EQ(box("Barre8", "Text26"), local("240,00"));
    EXPECT_EQ(box("Barre8", "Text25"), local("480,00"));
    // h_ef 400: grouped thousands, read back exactly: 1.200,00 and 600,00.
    choose("Barre1", {.prodotto = rx720,
                      .d = 8,
                      .grade = "B500(A o B)",
                      .temperature = "24°C/40°C",
                      .hef = "400",
                      .h = "800"});
    ASSERT_FALSE(barRun().failed);
    EXPECT_EQ(box("Barre8", "Text17"), local("1.200,00"));
    EXPECT_EQ(box("Barre8", "Text16"), local("600,00"));
}

TEST_P(BarEpoxy, EpoxyCoredHole16mm) {
    choose("Barre1", {.prodotto = rx720,
                      .perforazione = 2,
                      .d = 16,
                      .grade = "B500 B",
                      .temperature = "24°C/40°C",
                      .hef = "200",
                      .h = "300"});
    ASSERT_FALSE(barRun().failed);
    EXPECT_EQ(box("Barre4", "Text4"), local("79,29"));
    EXPECT_EQ(box("Barre8", "Text62"), local("369,50")); // 20 x 16 x (10 / 7.5)^0.5
    EXPECT_EQ(box("Barre8", "Text63"), local("184,75"));
    EXPECT_EQ(box("Barre8", "Text26"), local("400,00")); // 5 x 200 - 2 x 300
    EXPECT_EQ(box("Barre8", "Text25"), local("800,00"));
}

TEST_P(BarEpoxy, LeverArmOnTheSecondPassReadsTheTensionExactly) {
    // 8 mm, non-bearing layer, alpha_M 1, e1 10: 33 / 14 = 2.36 before the distribution, then with
    // N^h_Sd 5: 33 (1 - 5 / 20) / 14 = 1.77.
    choose("Barre1", {.prodotto = rx720,
                      .d = 8,
                      .grade = "B500(A o B)",
                      .testCase = 2,
                      .e1 = "10",
                      .alfaM = "1",
                      .temperature = "24°C/40°C"});
    program.form("Barre4").control<forms::TextBox>("Text13").setText("");
    ASSERT_FALSE(barRun().failed);
    EXPECT_EQ(box("Barre2", "Text47"), local("2,36"));
    program.form("Barre4").control<forms::TextBox>("Text13").setText(local("5,00"));
    ASSERT_FALSE(barRun().failed);
    EXPECT_EQ(box("Barre2", "Text47"), local("1,77"));
}

INSTANTIATE_TEST_SUITE_P(Formats, BarEpoxy, ::testing::Bool());

ResinInput bar(const char* product, int perforazione, int d, const char* steel) {
    ResinInput in;
    in.prodotto = product;
    in.perforazione = perforazione;
    in.d = d;
    in.steelGrade = steel;
    in.leverArmCase = 1;
    in.temperatureRange = "24°C/40°C";
    in.holeCondition = 1;
    in.concreteState = 2;
    in.hef = 100;
    in.h = 200;
    return in;
}

TEST(BarEpoxyKernel, RefusedCombinations) {
    // A steel text that is not the member's: the cored member takes "B500 B" only.
    EXPECT_EQ(barResinValues(bar(rx720, 2, 16, "B500(A o B)")).failed, "NRks");
    EXPECT_EQ(barResinValues(bar(rx720, 1, 16, "B500 B")).failed, "NRks");
    // No drilling method chosen for the epoxy, or a diameter it does not have cored.
    EXPECT_EQ(barResinValues(bar(rx720, 0, 16, "B500(A o B)")).refusal, Refusal::NoRow);
    EXPECT_EQ(barResinValues(bar(rx720, 2, 8, "B500 B")).refusal, Refusal::NoRow);
    // No lever-arm case, a hole condition or a temperature of no pair.
    ResinInput in = bar(rx720, 1, 16, "B500(A o B)");
    in.leverArmCase = 0;
    EXPECT_EQ(barResinValues(in).failed, "VRks");
    in = bar(rx720, 1, 16, "B500(A o B)");
    in.holeCondition = 0;
    EXPECT_EQ(barResinValues(in).failed, "tauRkucr");
    in = bar(rx720, 1, 16, "B500(A o B)");
    in.temperatureRange = "50°C/80°C";
    EXPECT_EQ(barResinValues(in).failed, "tauRkucr");
    // Cored holes give no bond strength in cracked concrete.
    in = bar(rx720, 2, 16, "B500 B");
    in.concreteState = 1;
    ResinValues v = barResinValues(in);
    EXPECT_EQ(v.failed, "tauRkcr");
    EXPECT_EQ(v.refusal, Refusal::NotCertified);
    // Category C2 has no bar data.
    in = bar(rx720, 1, 16, "B500(A o B)");
    in.concreteState = 1;
    in.seismicCheck = true;
    in.categoryC2 = true;
    in.n = 4;
    EXPECT_EQ(barResinValues(in).refusal, Refusal::NoSeismicValues);
    // A tension beyond N_Rd,s leaves no shear resistance, never a negative one.
    in = bar(rx720, 1, 8, "B500(A o B)");
    in.leverArmCase = 2;
    in.alfaM = 1;
    in.e1 = 10;
    in.NhSd = 25;
    EXPECT_EQ(barResinValues(in).VRks, 0.00);
    // Just below it a little is left, which shows 0,00 and goes on unrounded: N_Rd,s = 28 / 1.4 =
    // 20.00, M0_Rk,s 33 Nm, l = 10 + 8 / 2 = 14 mm: 33 x (1 - 19.99 / 20) / 14 = 0.0011786 kN.
    in.NhSd = 19.99;
    const auto tiny = barResinValues(in);
    ASSERT_TRUE(tiny.NRds && tiny.VRks);
    EXPECT_DOUBLE_EQ(*tiny.NRds, 20.00);
    EXPECT_NEAR(*tiny.VRks, 33 * (1 - 19.99 / 20) / 14, 1e-12);
}

TEST(BarKernel, SteelOfEveryBarFollowsTheUltimateStrengthOfB500) {
    // N_Rk,s = f_uk A_s and V_Rk,s = 0.5 f_uk A_s with A_s = pi d^2 / 4, M0_Rk,s = 1.2 f_uk pi d^3 / 32,
    // f_uk = 550 N/mm², each to the nearest kN or Nm: an independent check of every bar row of both resins.
    constexpr double fuk = 550; // N/mm²
    const double pi = std::acos(-1.0);
    for (const ResinProduct* product : {&rx720Bars(), &zrlsBars()})
        for (const ProductRow& row : product->rows) {
            const double As = pi * row.d * row.d / 4; // mm²
            for (const SteelValues& steel : row.steel) {
                if (!steel.served) continue;
                SCOPED_TRACE(::testing::Message()
                             << product->name << " drilling " << row.perforazione << " d " << row.d);
                EXPECT_EQ(steel.NRks, std::round(fuk * As / 1000));
                EXPECT_EQ(steel.VRks, std::round(0.5 * fuk * As / 1000));
                EXPECT_EQ(steel.M0Rks, std::lround(1.2 * fuk * pi * row.d * row.d * row.d / 32 / 1000));
            }
        }
}

} // namespace
