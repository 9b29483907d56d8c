// The drill-hole diameter d0 of each product and rod diameter, shown with the certification data.
#pragma once

#include <optional>
#include <string_view>

namespace tenacor::designer::verification {

// d0 [mm] of the product (its list text) and rod diameter d [mm]; none for a pair the product
// does not offer.
std::optional<int> d0_drill_hole(std::string_view product, int d);

} // namespace tenacor::designer::verification
