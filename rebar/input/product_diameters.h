// The bar diameters, in mm, for which each rebar product is approved.
#pragma once

#include <vector>

namespace tenacor::rebar::input {

inline const std::vector<const char*> diametersRX720 = {"8", "10", "12", "14", "16", "20", "22", "24", "25"};
inline const std::vector<const char*> diametersRX910 = {"8", "10", "12", "14", "16", "20", "25", "28", "32"};

} // namespace tenacor::rebar::input
