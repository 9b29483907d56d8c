// Drill-hole diameters of threaded rods by product (`tabella_diametri_foro`): the base-plate checks
// of the rod window need them for the least plate side. The drilling method does not change them.
#pragma once

#include "designer/catalogue/kernel/products.h"

#include <array>
#include <span>
#include <string_view>

namespace tenacor::designer::catalogue {

struct BarHoleDiameter {
    int d;  // mm, rod
    int d0; // mm, hole
};

struct ProductHoleDiameters {
    std::string_view prodotto;
    std::span<const BarHoleDiameter> holes;
};

namespace holes {
inline constexpr std::array<BarHoleDiameter, 8> seismicEpoxy{{
    {8, 10},
    {10, 12},
    {12, 14},
    {16, 18},
    {20, 24},
    {24, 28},
    {27, 30},
    {30, 35},
}};
inline constexpr std::array<BarHoleDiameter, 8> epoxyVinylester{{
    {8, 10},
    {10, 12},
    {12, 14},
    {16, 18},
    {20, 24},
    {24, 28},
    {27, 32},
    {30, 35},
}};
// The polyester product is offered up to M24.
inline constexpr std::array<BarHoleDiameter, 6> polyester{{
    {8, 10},
    {10, 12},
    {12, 14},
    {16, 18},
    {20, 24},
    {24, 28},
}};
} // namespace holes

inline constexpr std::array<ProductHoleDiameters, 4> tabella_diametri_foro{{
    {seismicEpoxy, holes::seismicEpoxy},
    {epoxy, holes::epoxyVinylester},
    {vinylester, holes::epoxyVinylester},
    {polyester, holes::polyester},
}};

// d0 in mm of the product and rod diameter; 0 when the table has no such pair.
int holeDiameterMm(std::string_view prodotto, double d);

} // namespace tenacor::designer::catalogue
