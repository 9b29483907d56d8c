// Installation records of threaded rods, one table per product family, in the order in which the
// rod window applies them: vinylester, epoxy (hammer drilling, then cored holes), polyester, seismic
// epoxy.
#pragma once

#include "parametri_posa.h"

#include <array>

namespace tenacor::designer::catalogue {

// Vinylester and epoxy: c_min = s_min = 5 d, h_ef,min by diameter; h_ef,max 20 d, but 12 d for
// the epoxy in a hammer-drilled hole. The epoxy has no cored-hole certificate for M8, M27, M30.
inline constexpr std::array<parametri_posa, 21> parametri_posa_vinilestere_epossidico{{
    {vinilestere, Drilling::qualsiasi, 8, 60, 160, 40, 40},
    {vinilestere, Drilling::qualsiasi, 10, 60, 200, 50, 50},
    {vinilestere, Drilling::qualsiasi, 12, 70, 240, 60, 60},
    {vinilestere, Drilling::qualsiasi, 16, 80, 320, 80, 80},
    {vinilestere, Drilling::qualsiasi, 20, 90, 400, 100, 100},
    {vinilestere, Drilling::qualsiasi, 24, 96, 480, 120, 120},
    {vinilestere, Drilling::qualsiasi, 27, 108, 540, 135, 135},
    {vinilestere, Drilling::qualsiasi, 30, 120, 600, 150, 150},
    {epossidico, Drilling::rotopercussione, 8, 60, 96, 40, 40},
    {epossidico, Drilling::rotopercussione, 10, 60, 120, 50, 50},
    {epossidico, Drilling::rotopercussione, 12, 70, 144, 60, 60},
    {epossidico, Drilling::rotopercussione, 16, 80, 192, 80, 80},
    {epossidico, Drilling::rotopercussione, 20, 90, 240, 100, 100},
    {epossidico, Drilling::rotopercussione, 24, 96, 288, 120, 120},
    {epossidico, Drilling::rotopercussione, 27, 108, 324, 135, 135},
    {epossidico, Drilling::rotopercussione, 30, 120, 360, 150, 150},
    {epossidico, Drilling::carotato, 10, 60, 200, 50, 50},
    {epossidico, Drilling::carotato, 12, 70, 240, 60, 60},
    {epossidico, Drilling::carotato, 16, 80, 320, 80, 80},
    {epossidico, Drilling::carotato, 20, 90, 400, 100, 100},
    {epossidico, Drilling::carotato, 24, 96, 480, 120, 120},
}};

// Polyester: the certificate fixes the embedment depth and the member thickness per diameter
// (h_ef, c_min, s_min, h_min); it is offered up to M24.
inline constexpr std::array<parametri_posa, 6> parametri_posa_poliestere{{
    record_poliestere(poliestere, 8, 80, 40, 40, 110),
    record_poliestere(poliestere, 10, 90, 50, 50, 120),
    record_poliestere(poliestere, 12, 110, 60, 60, 140),
    record_poliestere(poliestere, 16, 125, 80, 80, 160),
    record_poliestere(poliestere, 20, 170, 100, 100, 215),
    record_poliestere(poliestere, 24, 210, 120, 120, 260),
}};

// Seismic epoxy: h_ef,max = 20 d and c_min = s_min = 5 d; h_ef,min as certified per diameter,
// 110 for M27 (not the 108 of the other products).
inline constexpr std::array<parametri_posa, 8> parametri_posa_epossidico_sismico{{
    {epossidico_sismico, Drilling::qualsiasi, 8, 60, 160, 40, 40},
    {epossidico_sismico, Drilling::qualsiasi, 10, 60, 200, 50, 50},
    {epossidico_sismico, Drilling::qualsiasi, 12, 70, 240, 60, 60},
    {epossidico_sismico, Drilling::qualsiasi, 16, 80, 320, 80, 80},
    {epossidico_sismico, Drilling::qualsiasi, 20, 90, 400, 100, 100},
    {epossidico_sismico, Drilling::qualsiasi, 24, 96, 480, 120, 120},
    {epossidico_sismico, Drilling::qualsiasi, 27, 110, 540, 135, 135},
    {epossidico_sismico, Drilling::qualsiasi, 30, 120, 600, 150, 150},
}};

} // namespace tenacor::designer::catalogue
