// The certification values of the epoxy resin for rods, against the certified tables and the
// formulas of the characteristic distances and of the steel shear resistance with lever arm.
#include "designer/resin/kernel/resin_values.h"

#include <gtest/gtest.h>

using namespace tenacor::designer::resin;

namespace {

ResinValues rx720Values(const ResinInput& in) {
    return resinValues(rx720Rods(), in);
}

ResinInput acceptance() {
    ResinInput in;
    in.prodotto = "Tenacor RX 720";
    in.perforazione = 1;
    in.d = 8;
    in.steelGrade = "classe 5.8";
    in.leverArmCase = 2;
    in.e1 = 20;
    in.alfaM = 2;
    in.hef = 70;
    in.h = 105;
    in.temperatureRange = "24°C/40°C";
    in.holeCondition = 1;
    in.NhSd = 6;
    in.n = 4;
    return in;
}

TEST(Rx720, HammerDrilledM8WithLeverArm) {
    const ResinValues v = rx720Values(acceptance());
    ASSERT_TRUE(v.applies);
    EXPECT_FALSE(v.failed);
    EXPECT_EQ(v.NRks, 18.00);
    EXPECT_EQ(v.gammaMs, 1.50);
    EXPECT_EQ(v.NRds, 12.00);
    EXPECT_EQ(v.gammaMsV, 1.25);
    EXPECT_EQ(v.m0rks, 19);
    // 2 x 19 x (1 - 6 / 12) / (4 + 20) = 0.7917
    EXPECT_EQ(v.VRks, 0.79);
    EXPECT_EQ(v.kcp, 2.00);
    EXPECT_EQ(v.gammaMcp, 1.50);
    EXPECT_EQ(v.gammaMcV, 1.50);
    // M8 is certified in non-cracked concrete only: its cracked bond strength is no value.
    EXPECT_FALSE(v.tauRkcr);
    EXPECT_TRUE(v.tauRkcrDash);
    EXPECT_EQ(v.tauRkucr, 15.00);
    // 20 x 8 x (15 / 7.5)^0.5 = 226.27 is more than 3 x 70.
    EXPECT_EQ(v.scrNp_cert, 210.00);
    EXPECT_EQ(v.ccrNp_cert, 105.00);
    EXPECT_EQ(v.scrN_cert, 210.00);
    EXPECT_EQ(v.ccrN_cert, 105.00);
    // (2.5 - 105 / 70) x 2 x 70 = 140
    EXPECT_EQ(v.ccrsp_cert, 140.00);
    EXPECT_EQ(v.scrsp_cert, 280.00);
    EXPECT_EQ(v.gammaMp, 1.80);
    EXPECT_FALSE(v.seismic);

    ResinInput stand = acceptance();
    stand.leverArmCase = 5; // the lever length is e1 alone: 19 / 20
    EXPECT_EQ(rx720Values(stand).VRks, 0.95);
    stand.steelGrade = "class 5.8"; // the English list selects the same class
    EXPECT_EQ(rx720Values(stand).NRks, 18.00);
}

// One certified value of each column per row: hammer drilling M8 to M30, cored holes M10 to M24.
TEST(Rx720, EveryRow) {
    const struct {
        int perforazione;
        double d;
        const char* grade;
        double NRks, gammaMs, NRds, VRks;
        int m0rks;
        double tauRkcr_dry, tauRkucr_flooded_72, gammaMp_dry, gammaMp_flooded;
    } rows[] = {
        {1, 8, "classe 4.6", 15, 2.00, 7.50, 7, 15, 0, 8.5, 1.8, 2.1},
        {1, 10, "classe 8.8", 46, 1.50, 30.67, 23, 60, 0, 8.5, 1.8, 2.1},
        {1, 12, "A4/HCR-70", 59, 1.87, 31.55, 30, 92, 7.5, 8, 1.8, 2.1},
        {1, 16, "classe 5.8", 78, 1.50, 52.00, 39, 166, 6.5, 7.5, 1.8, 2.1},
        {1, 20, "classe 4.6", 98, 2.00, 49.00, 49, 260, 6, 7, 2.1, 2.1},
        {1, 24, "classe 8.8", 282, 1.50, 188.00, 141, 896, 5.5, 6, 2.1, 2.1},
        {1, 27, "A4/HCR-50", 230, 2.86, 80.42, 115, 832, 5.5, 5.5, 2.1, 2.1},
        {1, 30, "A4/HCR-50", 281, 2.86, 98.25, 140, 1125, 5.5, 5.5, 2.1, 2.1},
        {2, 10, "classe 5.8", 29, 1.50, 19.33, 15, 37, 0, 5, 1.5, 1.5},
        {2, 12, "classe 8.8", 67, 1.50, 44.67, 34, 105, 0, 6, 1.8, 1.8},
        {2, 16, "A4/HCR-70", 110, 1.87, 58.82, 55, 232, 0, 5, 1.8, 1.8},
        {2, 20, "classe 5.8", 122, 1.50, 81.33, 61, 324, 0, 5, 1.8, 1.8},
        {2, 24, "classe 8.8", 282, 1.50, 188.00, 141, 896, 0, 5, 1.8, 1.8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.perforazione << " M" << r.d << " " << r.grade);
        ResinInput in = acceptance();
        in.perforazione = r.perforazione;
        in.d = r.d;
        in.steelGrade = r.grade;
        in.leverArmCase = 1;
        in.hef = 10 * r.d;
        in.h = 2 * in.hef;
        ResinValues v = rx720Values(in);
        ASSERT_TRUE(v.applies);
        EXPECT_EQ(v.NRks, r.NRks);
        EXPECT_EQ(v.gammaMs, r.gammaMs);
        EXPECT_EQ(v.NRds, r.NRds);
        EXPECT_EQ(v.VRks, r.VRks);
        EXPECT_EQ(v.m0rks, r.m0rks);
        // A bond strength the certificate does not give is no value.
        if (r.tauRkcr_dry == 0)
            EXPECT_FALSE(v.tauRkcr);
        else
            EXPECT_EQ(v.tauRkcr, r.tauRkcr_dry);
        EXPECT_EQ(v.gammaMp, r.gammaMp_dry);
        EXPECT_EQ(v.ccrsp_cert, in.hef); // h / h_ef = 2
        in.temperatureRange = "43°C/72°C";
        in.holeCondition = 2;
        v = rx720Values(in);
        EXPECT_EQ(v.tauRkucr, r.tauRkucr_flooded_72);
        EXPECT_EQ(v.gammaMp, r.gammaMp_flooded);
    }
}

TEST(Rx720, NoRowOrNoEntryWritesNothingAfterIt) {
    ResinInput in = acceptance();
    in.prodotto = "Tenacor ZR LS";
    EXPECT_FALSE(rx720Values(in).applies);
    in = acceptance();
    in.perforazione = 0;
    EXPECT_FALSE(rx720Values(in).applies);
    in = acceptance();
    in.perforazione = 2; // no cored M8
    EXPECT_FALSE(rx720Values(in).applies);
    in = acceptance();
    in.d.reset();
    EXPECT_FALSE(rx720Values(in).applies);
    // A class the row does not serve: nothing is written and the run is told which value failed.
    in = acceptance();
    in.steelGrade = "A4/HCR-50";
    ResinValues v = rx720Values(in);
    EXPECT_TRUE(v.applies);
    EXPECT_EQ(v.failed, "NRks");
    EXPECT_FALSE(v.NRks);
    EXPECT_FALSE(v.m0rks);
    // A temperature range without values: steel and pry-out written, no bond strength, no distance.
    in = acceptance();
    in.temperatureRange = "50°C/80°C";
    v = rx720Values(in);
    EXPECT_EQ(v.failed, "tauRkucr");
    EXPECT_TRUE(v.kcp);
    EXPECT_FALSE(v.scrN_cert);
    // A lever length of 0 cannot give a resistance.
    in = acceptance();
    in.leverArmCase = 5;
    in.e1 = 0;
    EXPECT_EQ(rx720Values(in).failed, "VRks");
    // No lever-arm case: no shear resistance, and the run stops there.
    in = acceptance();
    in.leverArmCase = 0;
    v = rx720Values(in);
    EXPECT_FALSE(v.VRks);
    EXPECT_EQ(v.failed, "VRks");
    EXPECT_FALSE(v.scrN_cert);
}

TEST(Rx720, SteelShearResistanceOfEachLeverArmCase) {
    // M20 class 8.8: N_Rd,s = 196 / 1.5 = 130.67 as shown; M0 = 519 Nm; N^h_Sd = 30 kN, alpha_M 1.
    ResinInput in = acceptance();
    in.d = 20;
    in.steelGrade = "classe 8.8";
    in.hef = 200;
    in.h = 400;
    in.NhSd = 30;
    in.alfaM = 1;
    const struct {
        int testCase;
        double e1, VRks;
    } cases[] = {
        {1, 15, 98.00}, {3, 10, 98.00},                 // d / 2 >= e1: without lever arm
        {3, 15, 15.99},                                 // 519 (1 - 30 / 130.67) / (10 + 15)
        {2, 15, 15.99}, {4, 15, 15.99}, {5, 15, 26.66}, // 519 (1 - 30 / 130.67) / 15
    };
    for (const auto& c : cases) {
        in.leverArmCase = c.testCase;
        in.e1 = c.e1;
        EXPECT_EQ(rx720Values(in).VRks, c.VRks) << c.testCase << " " << c.e1;
    }
    // Before the distribution has run there is no tension: factor 1.
    in.leverArmCase = 2;
    in.NhSd = 0;
    EXPECT_EQ(rx720Values(in).VRks, 20.76); // 519 / 25
    // A tension beyond the steel resistance leaves no shear resistance, never a negative one.
    in.NhSd = 140;
    EXPECT_EQ(rx720Values(in).VRks, 0.00);
}

TEST(Rx720, CharacteristicDistances) {
    ResinInput in = acceptance();
    in.hef = 100;
    const struct { double h, ccrsp; } splitting[] = {{200, 100}, {130, 240}, {300, 100}, {170, 160}};
    for (const auto& s : splitting) {
        in.h = s.h;
        const ResinValues v = rx720Values(in);
        EXPECT_EQ(v.ccrsp_cert, s.ccrsp) << s.h;
        EXPECT_EQ(v.scrsp_cert, 2 * s.ccrsp);
    }
    // Cored M10, 24/40 dry: 20 x 10 x (11 / 7.5)^0.5 = 242.21 below 3 h_ef; its half from the shown value.
    in = acceptance();
    in.perforazione = 2;
    in.d = 10;
    in.hef = 90;
    in.h = 180;
    ResinValues v = rx720Values(in);
    EXPECT_EQ(v.scrNp_cert, 242.21);
    EXPECT_EQ(v.ccrNp_cert, 121.11); // 242.21 / 2 = 121.105
    EXPECT_EQ(v.scrN_cert, 270);
    EXPECT_EQ(v.ccrN_cert, 135);
    // A cap exactly equal keeps it: M16 dry 24/40 gives 20 x 16 x (14 / 7.5)^0.5 = 437.20.
    in = acceptance();
    in.d = 16;
    in.hef = 437.20 / 3;
    v = rx720Values(in);
    EXPECT_EQ(v.scrNp_cert, 437.20);
}

TEST(Rx720, SeismicFactors) {
    ResinInput in = acceptance();
    in.d = 12;
    in.seismicCheck = true;
    in.n = 1;
    in.holeFilling = true;
    in.categoryC1 = true;
    ResinValues v = rx720Values(in);
    ASSERT_TRUE(v.seismic);
    EXPECT_FALSE(v.failed);
    EXPECT_EQ(v.seismic->alfagap, (std::array<double, 4>{1, 1, 1, 1}));
    EXPECT_EQ(v.seismic->alfagapV, (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(v.seismic->alfaseis, (std::array<double, 7>{1, 0.85, 1, 1, 1, 0.85, 1}));
    in.n = 2;
    in.holeFilling = false;
    v = rx720Values(in);
    EXPECT_EQ(v.seismic->alfagapV, (std::array<double, 3>{0.5, 0.5, 0.5}));
    EXPECT_EQ(v.seismic->alfaseis, (std::array<double, 7>{1, 0.75, 0.85, 0.85, 0.85, 0.75, 0.85}));
    EXPECT_EQ(v.seismic->alfaseisCategory, (std::array<double, 7>{1, 1, 0.68, 1, 0.7, 1, 1}));
    in.d = 24;
    EXPECT_EQ(rx720Values(in).seismic->alfaseisCategory[2], 0.69);
    // Category C2 has no factors of this product: the run is refused, never left on empty factors.
    in.categoryC1 = false;
    in.categoryC2 = true;
    v = rx720Values(in);
    EXPECT_FALSE(v.seismic);
    EXPECT_EQ(v.failed, "alfaseis");
    EXPECT_EQ(v.refusal, Refusal::NoSeismicValues);
    // M8, M10 and every cored row have no seismic data: refused the same way.
    in.categoryC1 = true;
    in.categoryC2 = false;
    in.d = 10;
    EXPECT_FALSE(rx720Values(in).seismic);
    EXPECT_EQ(rx720Values(in).refusal, Refusal::NoSeismicValues);
    in.perforazione = 2;
    in.d = 16;
    EXPECT_FALSE(rx720Values(in).seismic);
    EXPECT_EQ(rx720Values(in).refusal, Refusal::NoSeismicValues);
    // Without the seismic verification nothing is written.
    in = acceptance();
    in.d = 12;
    EXPECT_FALSE(rx720Values(in).seismic);
}

} // namespace
