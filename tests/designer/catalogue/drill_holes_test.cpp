// Drill-hole diameters of threaded rods, by product and rod diameter, whatever the drilling method.
#include "catalogue_window.h"
#include "designer/catalogue/drill_holes.h"

namespace tenacor::designer::catalogue::testing {
namespace {

using DrillHoles = CatalogueTest;

TEST_P(DrillHoles, HoleDiameterOfEachProductAndRod) {
    const int rods[] = {8, 10, 12, 16, 20, 24, 27, 30};
    const struct {
        const char* product;
        int d0[8];
    } table[] = {
        {"Tenacor RX 910 Quake", {10, 12, 14, 18, 24, 28, 30, 35}},
        {"Tenacor RX 720", {10, 12, 14, 18, 24, 28, 32, 35}},
        {"Tenacor ZR LS", {10, 12, 14, 18, 24, 28, 32, 35}},
        {"Tenacor GM LS", {10, 12, 14, 18, 24, 28, 0, 0}},
    };
    for (const auto& row : table) {
        for (int drilling : {1, 2}) {
            InputWindow& w = window(Window::Rods);
            setUpChoices(w, 2, drilling, row.product, "");
            for (std::size_t i = 0; i < std::size(rods); ++i) {
                restore(w.Combo1, std::to_string(rods[i]));
                EXPECT_EQ(diametro_foro(w.controls), row.d0[i])
                    << row.product << " M" << rods[i] << " drilling " << drilling;
            }
            program.unload(w);
        }
    }
}

TEST_P(DrillHoles, NoProductOrNoDiameterGivesNoHole) {
    InputWindow& w = window(Window::Rods);
    EXPECT_EQ(diametro_foro(w.controls), 0);
    restore(w.Combo1, "16");
    EXPECT_EQ(diametro_foro(w.controls), 0); // a diameter without a product
    restore(w.Combo5, "Tenacor ZR LS");
    EXPECT_EQ(diametro_foro(w.controls), 0); // the product drops the diameter chosen before it
    restore(w.Combo1, "16");
    EXPECT_EQ(diametro_foro(w.controls), 18);
    w.Combo1.selectQuietly(0);
    EXPECT_EQ(diametro_foro(w.controls), 0); // a product without a diameter
    restore(w.Combo1, "14");
    EXPECT_EQ(diametro_foro(w.controls), 0); // a diameter outside the table
}

INSTANTIATE_TEST_SUITE_P(BothFormats, DrillHoles, ::testing::Values(Format::Italian, Format::English),
                         formatName);

} // namespace
} // namespace tenacor::designer::catalogue::testing
