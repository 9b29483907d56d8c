// What a run adds to the certification data of the chosen product: the drill-hole diameter d0 of
// each product and rod diameter, and where the bond strength of a seismic run is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::designer::verification {

// d0 [mm] of the product (its list text) and rod diameter d [mm]; none for a pair the product
// does not offer.
std::optional<int> d0_drill_hole(std::string_view product, int d);

// What a run adds to the certification window beside d0. With the seismic category C2 the bond
// strength of the run is the C2 seismic one: it moves to its own box, and the seismic factors of
// the detail windows, all 1 for C2, show "-".
struct SeismicBondTexts {
    std::string tauRkseis;
    std::string tauRkcr;
    bool seismicFactorsDashed = false;
};
SeismicBondTexts seismicBondTexts(bool seismic, bool categoryC2, const std::string& tauRkcr);

} // namespace tenacor::designer::verification
