// The vinylester resin for reinforcing bars: every certified number of every diameter as the bar
// detail windows show it under both regional formats, its worked examples, the lever arm read
// exactly, and the combinations it does not certify.
#include "bar_members.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::resin;

namespace {

const char* const zrls = "Tenacor ZR LS";

// Bond pair k belongs to vinylesterRanges[k] and hole condition k % 2 + 1, and holds the cracked
// strength, then the non-cracked one. A pair {0, 0}, as for hole 2 from 20 mm up, makes
// checkMember expect a refusal; a last field of 0 makes it expect no seismic values. N_Rd,s is
// text with a decimal comma: 43 / 1.4 = 30.714 is entered as 30,71.
const Member vinylester[] = {
    {1,
     "B500(A o B)",
     8,
     28,
     14,
     33,
     "20,00",
     {{0, 10}, {0, 7.5}, {0, 7.5}, {0, 5.5}, {0, 5.5}, {0, 4}},
     {1.5, 2.1},
     0},
    {1,
     "B500(A o B)",
     10,
     43,
     22,
     65,
     "30,71",
     {{0, 12}, {0, 8.5}, {0, 9}, {0, 6.5}, {0, 6.5}, {0, 5}},
     {1.8, 2.1},
     0},
    {1,
     "B500(A o B)",
     12,
     62,
     31,
     112,
     "44,29",
     {{5.5, 12}, {5.5, 8.5}, {4, 9}, {4, 6.5}, {3, 6.5}, {3, 5}},
     {1.8, 2.1},
     0.68},
    {1,
     "B500(A o B)",
     14,
     85,
     42,
     178,
     "60,71",
     {{5.5, 12}, {5.5, 8.5}, {4, 9}, {4, 6.5}, {3, 6.5}, {3, 5}},
     {1.8, 2.1},
     0.68},
    {1,
     "B500(A o B)",
     16,
     111,
     55,
     265,
     "79,29",
     {{5.5, 12}, {5.5, 8.5}, {4, 9}, {4, 6.5}, {3, 6.5}, {3, 5}},
     {1.8, 2.1},
     0.68},
    {1,
     "B500(A o B)",
     20,
     173,
     86,
     518,
     "123,57",
     {{5.5, 12}, {0, 0}, {4, 9}, {0, 0}, {3, 6.5}, {0, 0}},
     {1.8, 2.1},
     0.68},
    {1,
     "B500(A o B)",
     25,
     270,
     135,
     1012,
     "192,86",
     {{5.5, 11}, {0, 0}, {4, 8}, {0, 0}, {3, 6}, {0, 0}},
     {1.8, 2.1},
     0.69},
    {1,
     "B500(A o B)",
     28,
     339,
     169,
     1422,
     "242,14",
     {{6.5, 10}, {0, 0}, {4.5, 7}, {0, 0}, {3.5, 5}, {0, 0}},
     {1.8, 2.1},
     0.69},
    {1,
     "B500(A o B)",
     32,
     442,
     221,
     2123,
     "315,71",
     {{6.5, 8.5}, {0, 0}, {4.5, 6}, {0, 0}, {3.5, 4.5}, {0, 0}},
     {1.8, 2.1},
     0.69},
};
// Each range stands twice because checkMember steps through range and hole pairs; the order has to
// match the bond pairs of the table. Entry 0 also serves its seismic run.
const char* const vinylesterRanges[] = {"24°C/40°C", "24°C/40°C",  "50°C/80°C",
                                        "50°C/80°C", "72°C/120°C", "72°C/120°C"};

using BarVinylester = BarMembers;

TEST_P(BarVinylester, EveryVinylesterMember) {
    for (const Member& m : vinylester) {
        checkMember(zrls, m, vinylesterRanges);
        // Whatever the drilling method.
        Member cored = m;
        // The table lists drilling method 1 alone; a changed copy sends the same expected numbers
        // through method 2.
        cored.perforazione = 2;
        checkMember(zrls, cored, vinylesterRanges);
    }
}

// The lever length here is d / 2 + e1: 4 + 10 = 14 for the 8 mm bar and 10 + 10 = 20 for the 20 mm
// one.
TEST_P(BarVinylester, LeverArmOnTheSecondPassReadsTheTensionExactly) {
    // 8 mm, non-bearing layer, alpha_M 1, e1 10: 33 / 14 = 2.36 before the distribution, then with
    // N^h_Sd 5: 33 (1 - 5 / 20) / 14 = 1.77.
    choose("Barre1", {.prodotto = zrls,
                      .d = 8,
                      .grade = "B500(A o B)",
                      .testCase = 2,
                      .e1 = "10",
                      .alfaM = "1",
                      .temperature = "24°C/40°C"});
    // An empty tension box counts as no tension, so this run shows the unreduced value.
    program.form("Barre4").control<forms::TextBox>("Text13").setText("");
    ASSERT_FALSE(barRun().failed);
    EXPECT_EQ(box("Barre2", "Text47"), local("2,36"));
    // Nothing but the tension changes between the two runs, so the drop from 2,36 to 1,77 is the
    // factor 1 - 5 / 20 = 0.75.
    program.form("Barre4").control<forms::TextBox>("Text13").setText(local("5,00"));
    ASSERT_FALSE(barRun().failed);
    EXPECT_EQ(box("Barre2", "Text47"), local("1,77"));
    // 20 mm, N^h_Sd 50 against N_Rd,s 123.57, both read exactly under either format:
    // 518 (1 - 50 / 123.57) / 20 = 15.42.
    choose("Barre1", {.prodotto = zrls,
                      .d = 20,
                      .grade = "B500(A o B)",
                      .testCase = 2,
                      .e1 = "10",
                      .alfaM = "1",
                      .temperature = "24°C/40°C"});
    program.form("Barre4").control<forms::TextBox>("Text13").setText(local("50,00"));
    ASSERT_FALSE(barRun().failed);
    EXPECT_EQ(box("Barre2", "Text47"), local("15,42"));
}

// Bool() runs each TEST_P above with false and with true, one for each format; the kernel tests
// below compare numbers and need no instance.
INSTANTIATE_TEST_SUITE_P(Formats, BarVinylester, ::testing::Bool());

// A combination that passes, from which each test changes what it needs. Concrete state 2 is
// non-cracked, so bars of 8 and 10 mm pass although they have no cracked strength.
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

// The combined-failure spacing is 20 d (tau / 7.5)^0.5 but at most 3 h_ef, and the edge distance
// is half of it. Results carry two decimals, so exact comparison works.
TEST(BarVinylesterKernel, VinylesterDistances) {
    ResinInput in = bar(zrls, 1, 10, "B500(A o B)");
    ResinValues v = barResinValues(in);
    EXPECT_EQ(v.NRds, 30.71);
    EXPECT_EQ(v.scrNp_cert, 252.98); // 20 x 10 x (12 / 7.5)^0.5
    EXPECT_EQ(v.ccrNp_cert, 126.49);
    EXPECT_EQ(v.scrN_cert, 300.00);
    // 3 x 80 = 240 is now below 252.98, so the cap decides.
    in.hef = 80;
    v = barResinValues(in);
    EXPECT_EQ(v.scrNp_cert, 240.00);
    EXPECT_EQ(v.ccrNp_cert, 120.00);
    in.hef = 100;
    // At h / h_ef of 2, 1.5, 1.2 and 3 the edge distance is 1, 2, 2.4 and 1 times h_ef; the
    // spacing is twice that.
    const struct {
        double h, ccrsp, scrsp;
    } splitting[] = {{200, 100, 200}, {150, 200, 400}, {120, 240, 480}, {300, 100, 200}};
    for (const auto& s : splitting) {
        in.h = s.h;
        v = barResinValues(in);
        EXPECT_EQ(v.ccrsp_cert, s.ccrsp) << s.h;
        EXPECT_EQ(v.scrsp_cert, s.scrsp) << s.h;
    }
    // 25 mm: 20 x 25 x (11 / 7.5)^0.5 = 605.53 kept at h_ef 210, capped at h_ef 150.
    in = bar(zrls, 1, 25, "B500(A o B)");
    // The cap is 3 x 210 = 630 here, above the formula's 605.53.
    in.hef = 210;
    in.h = 420;
    EXPECT_EQ(barResinValues(in).scrNp_cert, 605.53);
    in.hef = 150;
    EXPECT_EQ(barResinValues(in).scrNp_cert, 450.00);
}

TEST(BarVinylesterKernel, RefusedCombinations) {
    // A flooded hole of 20 mm and up has no bond strength, in either concrete state.
    ResinInput in = bar(zrls, 1, 20, "B500(A o B)");
    // The concrete state decides which strength is looked up, and failed names the one that is
    // missing.
    in.holeCondition = 2;
    EXPECT_EQ(barResinValues(in).failed, "tauRkucr");
    in.concreteState = 1;
    EXPECT_EQ(barResinValues(in).failed, "tauRkcr");
    // 8 mm in cracked concrete; category C2.
    in = bar(zrls, 1, 8, "B500(A o B)");
    in.concreteState = 1;
    EXPECT_EQ(barResinValues(in).refusal, Refusal::NotCertified);
    in = bar(zrls, 1, 16, "B500(A o B)");
    // 16 mm has a cracked strength and C1 factors, so the refusal below can come from category C2
    // alone.
    in.concreteState = 1;
    in.seismicCheck = true;
    in.categoryC2 = true;
    in.n = 4;
    EXPECT_EQ(barResinValues(in).refusal, Refusal::NoSeismicValues);
    // A tension beyond N_Rd,s leaves no shear resistance, never a negative one.
    in = bar(zrls, 1, 8, "B500(A o B)");
    in.leverArmCase = 2;
    in.alfaM = 1;
    in.e1 = 10;
    // N_Rd,s is 20, so the factor 1 - 25 / 20 is -0.25 and the plain formula would give 33 x -0.25
    // / 14 = -0.59.
    in.NhSd = 25;
    EXPECT_EQ(barResinValues(in).VRks, 0.00);
    // The rod products are no bar products.
    EXPECT_FALSE(barResinValues(bar("Tenacor GM LS", 1, 16, "B500(A o B)")).applies);
}

} // namespace
