// The vinylester resin for threaded rods: every certified number of every diameter as the detail
// windows show it under both regional formats, the worked examples of its certificate, and the
// combinations it does not certify, which stop the run instead of giving a zero resistance.
#include "resin_windows.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::resin;

namespace {

const char* const zrls = "Tenacor ZR LS";
constexpr int diameters[] = {8, 10, 12, 16, 20, 24, 27, 30};

// Steel, by class (4.6, 5.8, 8.8, stainless) and diameter; the stainless class is A4/HCR-70 up to
// M24 and A4/HCR-50 for M27 and M30.
constexpr double NRks[4][8] = {{15, 23, 34, 63, 98, 141, 184, 224},
                               {18, 29, 42, 78, 122, 176, 230, 280},
                               {29, 46, 67, 125, 196, 282, 368, 449},
                               {26, 41, 59, 110, 171, 247, 230, 281}};
constexpr double VRks[4][8] = {{7, 12, 17, 31, 49, 71, 92, 112},
                               {9, 15, 21, 39, 61, 88, 115, 140},
                               {15, 23, 34, 63, 98, 141, 184, 224},
                               {13, 20, 30, 55, 86, 124, 115, 140}};
constexpr double M0Rks[4][8] = {{15, 30, 52, 133, 260, 449, 666, 900},
                                {19, 37, 65, 166, 324, 560, 833, 1123},
                                {30, 60, 105, 266, 519, 896, 1333, 1797},
                                {26, 52, 92, 232, 454, 784, 832, 1125}};

// Bond strengths tau_Rk,cr / tau_Rk,ucr by (range, hole) row and diameter.
struct Tau {
    double cr, ucr;
};
const char* const ranges[] = {"24°C/40°C", "24°C/40°C", "50°C/80°C", "50°C/80°C", "72°C/120°C", "72°C/120°C"};
constexpr Tau tau[6][8] = {
    {{0, 10}, {0, 12}, {5.5, 12}, {5.5, 12}, {5.5, 12}, {5.5, 11}, {6.5, 10}, {6.5, 9}},
    {{0, 7.5}, {0, 8.5}, {5.5, 8.5}, {5.5, 8.5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 7.5}, {0, 9}, {4, 9}, {4, 9}, {4, 9}, {4, 8.5}, {4.5, 7.5}, {4.5, 6.5}},
    {{0, 5.5}, {0, 6.5}, {4, 6.5}, {4, 6.5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 5.5}, {0, 6.5}, {3, 6.5}, {3, 6.5}, {3, 6.5}, {3, 6.5}, {3.5, 5.5}, {3.5, 5}},
    {{0, 4}, {0, 5}, {3, 5}, {3, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
};
// gamma_Mp = gamma_Mc = gamma_Msp by hole condition; 0 is not certified.
constexpr double gammaInst[2][8] = {{1.5, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8},
                                    {2.1, 2.1, 2.1, 2.1, 0, 0, 0, 0}};
// alpha_N,seis of combined failure, category C1; 0: no seismic values.
constexpr double alphaNseisComb[8] = {0, 0, 0.68, 0.68, 0.68, 0.69, 0.69, 0.69};

using ZrlsRods = ProductWindows;

TEST_P(ZrlsRods, EverySteelValueOfEveryDiameterAndClass) {
    for (int i = 0; i < 8; ++i) {
        const int d = diameters[i];
        const char* stainless = d <= 24 ? "A4/HCR-70" : "A4/HCR-50";
        const struct {
            const char* text;
            int row;
            double gammaMs, gammaMsV;
        } classes[] = {{"classe 4.6", 0, 2, 1.67},
                       {"class 4.6", 0, 2, 1.67},
                       {"classe 5.8", 1, 1.5, 1.25},
                       {"class 5.8", 1, 1.5, 1.25},
                       {"classe 8.8", 2, 1.5, 1.25},
                       {"class 8.8", 2, 1.5, 1.25},
                       {stainless, 3, d <= 24 ? 1.87 : 2.86, d <= 24 ? 1.56 : 2.38}};
        for (const auto& c : classes) {
            SCOPED_TRACE(::testing::Message() << "M" << d << " " << c.text);
            choose("Ancoraggi1", {.prodotto = zrls, .d = d, .grade = c.text, .temperature = "24°C/40°C"});
            const ResinValues v = rodRun();
            EXPECT_FALSE(v.failed);
            EXPECT_EQ(box("Ancoraggi4", "Text3"), shown(NRks[c.row][i]));
            EXPECT_EQ(box("Ancoraggi4", "Text1"), shown(c.gammaMs));
            // N_Rd,s from the two values as shown.
            EXPECT_EQ(box("Ancoraggi4", "Text4"), shown(NRks[c.row][i] / c.gammaMs));
            EXPECT_EQ(box("Ancoraggi2", "Text48"), shown(c.gammaMsV));
            EXPECT_EQ(box("Ancoraggi2", "Text47"), shown(VRks[c.row][i]));
            EXPECT_EQ(box("Ancoraggi8", "Text14"), shown(M0Rks[c.row][i]));
            EXPECT_EQ(box("Ancoraggi2", "Text57"), shown(2));
            EXPECT_EQ(box("Ancoraggi2", "Text51"), shown(1.5));
            EXPECT_EQ(box("Ancoraggi2", "Text83"), shown(1.5));
        }
        // The stainless class of the other kind is no class of this diameter.
        choose("Ancoraggi1", {.prodotto = zrls,
                              .d = d,
                              .grade = d <= 24 ? "A4/HCR-50" : "A4/HCR-70",
                              .temperature = "24°C/40°C"});
        EXPECT_EQ(rodRun().failed, "NRks");
    }
}

TEST_P(ZrlsRods, EveryBondStrengthAndInstallationFactor) {
    for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 6; ++k) {
            const int hole = k % 2 + 1;
            SCOPED_TRACE(::testing::Message() << "M" << diameters[i] << " " << ranges[k] << " hole " << hole);
            choose("Ancoraggi1", {.prodotto = zrls,
                                  .d = diameters[i],
                                  .grade = "classe 5.8",
                                  .temperature = ranges[k],
                                  .hole = hole,
                                  .hef = "1000",
                                  .h = "2000"});
            const ResinValues v = rodRun();
            const double gamma = gammaInst[hole - 1][i];
            if (gamma == 0) {
                // A flooded hole of M20 and up is not certified: its zeros refuse the run, and no box
                // shows part of the data.
                EXPECT_EQ(v.tauRkcr, tau[k][i].cr);
                EXPECT_EQ(v.tauRkucr, tau[k][i].ucr);
                EXPECT_EQ(v.failed, "gammaMp");
                EXPECT_EQ(v.refusal, Refusal::NotCertified);
                EXPECT_EQ(box("Ancoraggi8", "Text61"), "");
                EXPECT_EQ(box("Ancoraggi4", "Text57"), "");
                continue;
            }
            EXPECT_FALSE(v.failed);
            EXPECT_EQ(box("Ancoraggi8", "Text60"), bond(tau[k][i].cr));
            EXPECT_EQ(box("Ancoraggi8", "Text61"), bond(tau[k][i].ucr));
            // Below the cap of 3 h_ef: 20 d (tau_Rk,ucr / 7.5)^0.5.
            EXPECT_EQ(box("Ancoraggi8", "Text62"), shown(20 * diameters[i] * std::sqrt(tau[k][i].ucr / 7.5)));
            EXPECT_EQ(box("Ancoraggi4", "Text57"), shown(gamma));
            EXPECT_EQ(box("Ancoraggi4", "Text22"), shown(gamma));
            EXPECT_EQ(box("Ancoraggi4", "Text36"), shown(gamma));
        }
    }
}

TEST_P(ZrlsRods, SeismicFactorsOfCategoryC1) {
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(::testing::Message() << "M" << diameters[i]);
        choose("Ancoraggi1", {.prodotto = zrls,
                              .d = diameters[i],
                              .grade = "classe 8.8",
                              .temperature = "24°C/40°C",
                              .seismic = true,
                              .n = 1});
        const ResinValues v = rodRun();
        if (alphaNseisComb[i] == 0) {
            EXPECT_EQ(v.refusal, Refusal::NoSeismicValues);
            EXPECT_EQ(box("Ancoraggi6", "Text9"), "");
            continue;
        }
        EXPECT_FALSE(v.failed);
        // Tension alpha_gap 1; shear alpha_gap 0.5 with the gap not filled; one anchor.
        for (const char* b : {"Text3", "Text2", "Text8", "Text12"})
            EXPECT_EQ(box("Ancoraggi6", b), shown(1));
        for (const char* b : {"Text3", "Text2", "Text8"})
            EXPECT_EQ(box("Ancoraggi7", b), shown(0.5));
        EXPECT_EQ(box("Ancoraggi6", "Text6"), shown(0.85));
        EXPECT_EQ(box("Ancoraggi7", "Text6"), shown(0.85));
        EXPECT_EQ(box("Ancoraggi6", "Text10"), shown(1));
        EXPECT_EQ(box("Ancoraggi6", "Text9"), shown(alphaNseisComb[i]));
        EXPECT_EQ(box("Ancoraggi7", "Text4"), shown(0.7));
        EXPECT_EQ(box("Ancoraggi6", "Text4"), shown(1));
    }
    // Eight anchors, gap filled: every alpha_gap 1, alpha_seis 0.75 for cone and pry-out, 1 for
    // tension steel, 0.85 for the other four.
    choose("Ancoraggi1", {.prodotto = zrls,
                          .d = 16,
                          .grade = "classe 8.8",
                          .temperature = "24°C/40°C",
                          .seismic = true,
                          .filling = true,
                          .n = 8});
    ASSERT_FALSE(rodRun().failed);
    for (const char* b : {"Text3", "Text2", "Text8"})
        EXPECT_EQ(box("Ancoraggi7", b), shown(1));
    const std::pair<const char*, double> seis6[] = {
        {"Text1", 1}, {"Text6", 0.75}, {"Text10", 0.85}, {"Text15", 0.85}};
    for (const auto& [b, value] : seis6)
        EXPECT_EQ(box("Ancoraggi6", b), shown(value)) << b;
    const std::pair<const char*, double> seis7[] = {{"Text1", 0.85}, {"Text6", 0.75}, {"Text10", 0.85}};
    for (const auto& [b, value] : seis7)
        EXPECT_EQ(box("Ancoraggi7", b), shown(value)) << b;
}

TEST_P(ZrlsRods, FloodedM8Class88) {
    // M8 class 8.8, no lever arm, flooded hole, h_ef 80, h 120, non-cracked.
    choose("Ancoraggi1", {.prodotto = zrls,
                          .d = 8,
                          .grade = "class 8.8",
                          .temperature = "24°C/40°C",
                          .hole = 2,
                          .hef = "80",
                          .h = "120"});
    ASSERT_FALSE(rodRun().failed);
    const std::pair<const char*, const char*> expected[] = {{"Text3", "29,00"}, {"Text1", "1,50"},
                                                            {"Text4", "19,33"}, {"Text57", "2,10"},
                                                            {"Text22", "2,10"}, {"Text36", "2,10"}};
    for (const auto& [b, text] : expected)
        EXPECT_EQ(box("Ancoraggi4", b), local(text)) << b;
    EXPECT_EQ(box("Ancoraggi2", "Text48"), local("1,25"));
    EXPECT_EQ(box("Ancoraggi2", "Text47"), local("15,00"));
    EXPECT_EQ(box("Ancoraggi8", "Text14"), local("30,00"));
    // 20 x 8 x (7.5 / 7.5)^0.5 = 160 below 3 x 80; c_cr,sp = 2 x 80 x (2.5 - 1.5) = 160.
    const std::pair<const char*, const char*> certification[] = {
        {"Text60", "-"},      {"Text61", "7,50"},   {"Text62", "160,00"}, {"Text63", "80,00"},
        {"Text17", "240,00"}, {"Text16", "120,00"}, {"Text26", "160,00"}, {"Text25", "320,00"}};
    for (const auto& [b, text] : certification)
        EXPECT_EQ(box("Ancoraggi8", b), local(text)) << b;
}

INSTANTIATE_TEST_SUITE_P(Formats, ZrlsRods, ::testing::Bool());

// The kernel alone: the lever arm and the refused combinations.
ResinInput m8(const char* grade) {
    ResinInput in;
    in.prodotto = zrls;
    in.perforazione = 1;
    in.d = 8;
    in.steelGrade = grade;
    in.leverArmCase = 1;
    in.temperatureRange = "24°C/40°C";
    in.holeCondition = 1;
    in.concreteState = 2;
    in.hef = 80;
    in.h = 160;
    return in;
}

TEST(ZrlsRodKernel, LeverArm) {
    // Class 5.8: M0 19 Nm, N_Rd,s = 18 / 1.5 = 12.00; alpha_M 1.5, e1 20, N^h_Sd 5.
    ResinInput in = m8("classe 5.8");
    in.alfaM = 1.5;
    in.e1 = 20;
    in.NhSd = 5;
    const struct {
        int testCase;
        double e1, VRks;
    } cases[] = {
        {2, 20, 0.69}, {3, 20, 0.69}, {4, 20, 0.69}, // 19 x 1.5 x (1 - 5 / 12) / 24 = 0.6927
        {5, 20, 0.83},                               // the same over 20 = 0.8313
        {3, 4, 9.00},                                // e1 = d / 2: no lever arm
    };
    for (const auto& c : cases) {
        in.leverArmCase = c.testCase;
        in.e1 = c.e1;
        EXPECT_EQ(resinValues(zrlsRods(), in).VRks, c.VRks) << c.testCase << " " << c.e1;
    }
    // A tension above N_Rd,s leaves no shear resistance, never a negative one.
    in.leverArmCase = 2;
    in.e1 = 20;
    in.NhSd = 15;
    EXPECT_EQ(resinValues(zrlsRods(), in).VRks, 0.00);
}

TEST(ZrlsRodKernel, CharacteristicDistancesAtTheirBounds) {
    ResinInput in = m8("classe 5.8"); // tau_Rk,ucr 10: s_cr,Np = 160 (4/3)^0.5 = 184.75
    in.hef = 184.75 / 3;
    EXPECT_EQ(resinValues(zrlsRods(), in).scrNp_cert, 184.75); // equal to 3 h_ef: kept
    in.hef = 184.74 / 3;
    EXPECT_EQ(resinValues(zrlsRods(), in).scrNp_cert, 184.74); // above 3 h_ef: replaced
    in.hef = 100;
    const struct { double h, ccrsp; } splitting[] = {{250, 100}, {100, 240}, {150, 200}};
    for (const auto& s : splitting) {
        in.h = s.h;
        EXPECT_EQ(resinValues(zrlsRods(), in).ccrsp_cert, s.ccrsp) << s.h;
    }
}

TEST(ZrlsRodKernel, CombinationsTheCertificateDoesNotGive) {
    // M8 in cracked concrete: tau_Rk,cr is 0.
    ResinInput in = m8("classe 5.8");
    in.concreteState = 1;
    ResinValues v = resinValues(zrlsRods(), in);
    EXPECT_EQ(v.failed, "tauRkcr");
    EXPECT_EQ(v.refusal, Refusal::NotCertified);
    // M20 in a flooded hole, non-cracked: no bond strength and no partial factor.
    in = m8("classe 5.8");
    in.d = 20;
    in.holeCondition = 2;
    v = resinValues(zrlsRods(), in);
    EXPECT_EQ(v.failed, "gammaMp");
    EXPECT_EQ(v.refusal, Refusal::NotCertified);
    // Category C2 is no category of this product.
    in = m8("classe 5.8");
    in.d = 12;
    in.seismicCheck = true;
    in.categoryC2 = true;
    in.n = 2;
    EXPECT_EQ(resinValues(zrlsRods(), in).refusal, Refusal::NoSeismicValues);
    // A temperature range of another product matches nothing.
    in = m8("classe 5.8");
    in.temperatureRange = "43°C/72°C";
    EXPECT_EQ(resinValues(zrlsRods(), in).failed, "tauRkucr");
    // A diameter the product does not have.
    in = m8("classe 5.8");
    in.d = 14;
    v = resinValues(zrlsRods(), in);
    EXPECT_FALSE(v.applies);
    EXPECT_EQ(v.refusal, Refusal::NoRow);
}

} // namespace

namespace {

// The messages that stop a run, as the user reads them.
TEST(RefusalText, EachReasonInBothLanguages) {
    ResinInput in = m8("classe 5.8");
    in.d = 20;
    in.holeCondition = 2;
    ResinValues v = resinValues(zrlsRods(), in);
    ASSERT_EQ(v.refusal, Refusal::NotCertified);
    EXPECT_EQ(refusalText(v, "gamma_Mp (gammaMp)", true),
              "Valore non certificato per questa scelta: gamma_Mp (gammaMp) vale 0 nella certificazione del "
              "prodotto. Scegliere un'altra condizione: nessuna verifica eseguita.");
    EXPECT_EQ(
        refusalText(v, "gamma_Mp (gammaMp)", false),
        "Value not certified for this choice: gamma_Mp (gammaMp) is 0 in the product's certificate. Choose "
        "another condition: no verification was run.");
    v.refusal = Refusal::NoSeismicValues;
    EXPECT_EQ(
        refusalText(v, "alpha_seis (alfaseis)", false),
        "The chosen product has no certified seismic factors for this diameter and seismic category: no "
        "verification was run.");
    v.refusal = Refusal::NoRow;
    EXPECT_EQ(
        refusalText(v, "d", true),
        "Il prodotto scelto non ha valori certificati per questo diametro e questo metodo di perforazione: "
        "nessuna verifica eseguita.");
}

} // namespace
