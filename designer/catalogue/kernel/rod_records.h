// Installation records of threaded rods, one table per product family, in the order in which the
// rod window applies them: vinylester, epoxy (hammer drilling, then cored holes), polyester, seismic
// epoxy.
#pragma once

#include "designer/catalogue/kernel/parametri_posa.h"

#include <array>

namespace tenacor::designer::catalogue {

// Vinylester and epoxy: c_min = s_min = 5 d, h_ef,min by diameter; h_ef,max 20 d, but 12 d for
// the epoxy in a hammer-drilled hole. The epoxy has no cored-hole certificate for M8, M27, M30.
inline constexpr std::array<parametri_posa, 21> vinylesterEpoxyInstallation{{
    {vinylester, Drilling::any, 8, 60, 160, 40, 40},
    {vinylester, Drilling::any, 10, 60, 200, 50, 50},
    {vinylester, Drilling::any, 12, 70, 240, 60, 60},
    {vinylester, Drilling::any, 16, 80, 320, 80, 80},
    {vinylester, Drilling::any, 20, 90, 400, 100, 100},
    {vinylester, Drilling::any, 24, 96, 480, 120, 120},
    {vinylester, Drilling::any, 27, 108, 540, 135, 135},
    {vinylester, Drilling::any, 30, 120, 600, 150, 150},
    {epoxy, Drilling::hammerDrilling, 8, 60, 96, 40, 40},
    {epoxy, Drilling::hammerDrilling, 10, 60, 120, 50, 50},
    {epoxy, Drilling::hammerDrilling, 12, 70, 144, 60, 60},
    {epoxy, Drilling::hammerDrilling, 16, 80, 192, 80, 80},
    {epoxy, Drilling::hammerDrilling, 20, 90, 240, 100, 100},
    {epoxy, Drilling::hammerDrilling, 24, 96, 288, 120, 120},
    {epoxy, Drilling::hammerDrilling, 27, 108, 324, 135, 135},
    {epoxy, Drilling::hammerDrilling, 30, 120, 360, 150, 150},
    {epoxy, Drilling::carotato, 10, 60, 200, 50, 50},
    {epoxy, Drilling::carotato, 12, 70, 240, 60, 60},
    {epoxy, Drilling::carotato, 16, 80, 320, 80, 80},
    {epoxy, Drilling::carotato, 20, 90, 400, 100, 100},
    {epoxy, Drilling::carotato, 24, 96, 480, 120, 120},
}};

// Polyester: the certificate fixes the embedment depth and the member thickness per diameter
// (h_ef, c_min, s_min, h_min); it is offered up to M24.
inline constexpr std::array<parametri_posa, 6> polyesterInstallation{{
    polyesterRecord(polyester, 8, 80, 40, 40, 110),
    polyesterRecord(polyester, 10, 90, 50, 50, 120),
    polyesterRecord(polyester, 12, 110, 60, 60, 140),
    polyesterRecord(polyester, 16, 125, 80, 80, 160),
    polyesterRecord(polyester, 20, 170, 100, 100, 215),
    polyesterRecord(polyester, 24, 210, 120, 120, 260),
}};

// Seismic epoxy: h_ef,max = 20 d and c_min = s_min = 5 d; h_ef,min as certified per diameter,
// 110 for M27 (not the 108 of the other products).
inline constexpr std::array<parametri_posa, 8> seismicEpoxyInstallation{{
    {seismicEpoxy, Drilling::any, 8, 60, 160, 40, 40},
    {seismicEpoxy, Drilling::any, 10, 60, 200, 50, 50},
    {seismicEpoxy, Drilling::any, 12, 70, 240, 60, 60},
    {seismicEpoxy, Drilling::any, 16, 80, 320, 80, 80},
    {seismicEpoxy, Drilling::any, 20, 90, 400, 100, 100},
    {seismicEpoxy, Drilling::any, 24, 96, 480, 120, 120},
    {seismicEpoxy, Drilling::any, 27, 110, 540, 135, 135},
    {seismicEpoxy, Drilling::any, 30, 120, 600, 150, 150},
}};

} // namespace tenacor::designer::catalogue
