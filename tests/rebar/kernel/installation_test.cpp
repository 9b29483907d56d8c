// Minimum cover after TR 023 with the products' floors, bond resistance and resin volume.
#include "rebar/kernel/installation.h"

#include <gtest/gtest.h>

namespace tenacor::rebar::calculation {
namespace {

// The rows pair 24 mm with 25 mm bars because the base cover steps up between them: hammer
// drilling without aid at l_v 500 gives 60 mm for 24 and 70 mm for 25.
TEST(MinimumCover, ByDrillingMethodAidAndDiameter) {
    struct Row {
        Drilling drilling;
        bool aid;
        Product product;
        double phi, l_v, c_min;
    };
    // Compressed air adds its own base and slope: 50 + 0.08 x 400 = 82 for 16 mm bars without aid,
    // 60 + 0.02 x 600 = 72 for 25 mm bars with it.
    const Row rows[] = {
        {Drilling::hammer, false, Product::RX_720, 12, 250, 45.00},       // 30 + 0.06 l_v; 2 phi = 24
        {Drilling::hammer, true, Product::RX_720, 12, 250, 35.00},        // 30 + 0.02 l_v
        {Drilling::hammer, true, Product::RX_720, 25, 300, 50.00},        // 40 + 6 = 46 < 2 phi
        {Drilling::hammer, false, Product::RX_720, 24, 500, 60.00},       // 30 + 30
        {Drilling::hammer, false, Product::RX_720, 25, 500, 70.00},       // 40 + 30
        {Drilling::hammer, false, Product::RX_910_Quake, 32, 100, 64.00}, // floor 2 phi
        {Drilling::compressedAirHammer, false, Product::RX_720, 16, 400, 82.00},
        {Drilling::compressedAirHammer, true, Product::ZR_LS, 25, 600, 72.00},
        {Drilling::compressedAirHammer, true, Product::ZR_LS, 24, 0, 50.00},
        {Drilling::compressedAirHammer, false, Product::ZR_LS, 25, 100, 68.00}, // no floor
        {Drilling::coredHole, false, Product::RX_910_Quake, 32, 300, 64.00},    // 58 < 64
        {Drilling::coredHole, false, Product::RX_910_Quake, 32, 500, 70.00},
        {Drilling::coredHole, true, Product::RX_910_Quake, 12, 500, 60.00}, // aid changes nothing
        {Drilling::hammer, false, Product::RX_720, 20, 166.6666, 40.00},    // floor equal: 40.00 stays
    };
    // The comparison allows only a few units in the last place, so an unrounded 39.999996 would
    // miss 40.00. The streamed diameter and depth tell which row failed.
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(copriferro_min(row.drilling, row.aid, row.product, row.phi, row.l_v), row.c_min)
            << row.phi << " " << row.l_v;
}

TEST(BondResistance, OfOneBarAndOfTheLayerOnTheShownValue) {
    EXPECT_DOUBLE_EQ(NRd(12, 200, 2.30), 17.34);    // 3.14159265358979 * 12 * 200 * 2.3 / 1000 = 17.3416
    // The third decimal decides here: 44.8059 must round up, where cutting off the digits would
    // give 44.80.
    EXPECT_DOUBLE_EQ(NRd(12, 440.19, 2.70), 44.81); // 44.8059
}

TEST(ResinVolume, AnnulusOverTheDepthWithWaste) {
    // 1.2 x (16² - 12²) x pi x 200 / 4000 = 21.11 ml per hole, and five holes make 105.56,
    // expected as whole millilitres.
    EXPECT_DOUBLE_EQ(Vm(16, 12, 200, 5), 106); // 105.56 ml
    EXPECT_DOUBLE_EQ(Vm(32, 25, 600, 1), 226); // 1.2 * 399 * pi * 600 / 4000 = 225.6
}

} // namespace
} // namespace tenacor::rebar::calculation
