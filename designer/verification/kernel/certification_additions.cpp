/*
 * Looks up a drill-hole diameter in a fixed table by product text and rod diameter, and decides
 * which of two texts carries a run's bond strength. Neither function reports an error: a pair
 * outside the table gives an empty optional, an unused text a dash.
 */
#include "designer/verification/kernel/certification_additions.h"

namespace tenacor::designer::verification {

namespace {
struct DrillHole {
    std::string_view product;
    int d;  // mm
    int d0; // mm
};
// d0 depends on the product as well as on d: a 27 mm rod takes 30 in the first product's rows and
// 32 in the others that list it.
constexpr DrillHole drillHoles[] = {
    {"Tenacor RX 910 Quake", 8, 10},  {"Tenacor RX 910 Quake", 10, 12}, {"Tenacor RX 910 Quake", 12, 14},
    {"Tenacor RX 910 Quake", 16, 18}, {"Tenacor RX 910 Quake", 20, 24}, {"Tenacor RX 910 Quake", 24, 28},
    {"Tenacor RX 910 Quake", 27, 30}, {"Tenacor RX 910 Quake", 30, 35}, {"Tenacor RX 720", 8, 10},
    {"Tenacor RX 720", 10, 12},       {"Tenacor RX 720", 12, 14},       {"Tenacor RX 720", 16, 18},
    {"Tenacor RX 720", 20, 24},       {"Tenacor RX 720", 24, 28},       {"Tenacor RX 720", 27, 32},
    {"Tenacor RX 720", 30, 35},       {"Tenacor ZR LS", 8, 10},         {"Tenacor ZR LS", 10, 12},
    {"Tenacor ZR LS", 12, 14},        {"Tenacor ZR LS", 16, 18},        {"Tenacor ZR LS", 20, 24},
    {"Tenacor ZR LS", 24, 28},        {"Tenacor ZR LS", 27, 32},        {"Tenacor ZR LS", 30, 35},
    {"Tenacor GM LS", 8, 10},         {"Tenacor GM LS", 10, 12},        {"Tenacor GM LS", 12, 14},
    {"Tenacor GM LS", 16, 18},        {"Tenacor GM LS", 20, 24},        {"Tenacor GM LS", 24, 28},
};
} // namespace

std::optional<int> d0_drill_hole(std::string_view product, int d) {
    for (const auto& row : drillHoles)
        if (row.product == product && row.d == d) return row.d0;
    return std::nullopt;
}

SeismicBondTexts seismicBondTexts(bool seismic, bool categoryC2, const std::string& tauRkcr) {
    // categoryC2 counts only together with seismic; a C2 flag set without it leaves the strength
    // in tauRkcr.
    if (seismic && categoryC2) return {tauRkcr, "-", true};
    return {"-", tauRkcr, false};
}

} // namespace tenacor::designer::verification
