// Installation records of reinforcing bars, vinylester and epoxy products. c_min = s_min = 5 d and
// h_ef,min depends on the diameter alone; h_ef,max is 20 d for the vinylester (480 and 540 at 25 and
// 28 mm, as the certificate caps them) and for the epoxy in a cored hole, 12 d for the epoxy in a
// hammer-drilled hole. The epoxy is not certified in cored holes of 8, 28 and 32 mm.
#pragma once

#include "designer/catalogue/kernel/parametri_posa.h"

#include <array>

namespace tenacor::designer::catalogue {

inline constexpr std::array<parametri_posa, 24> barInstallation{{
    {vinylester, Drilling::any, 8, 60, 160, 40, 40},
    {vinylester, Drilling::any, 10, 60, 200, 50, 50},
    {vinylester, Drilling::any, 12, 70, 240, 60, 60},
    {vinylester, Drilling::any, 14, 75, 280, 70, 70},
    {vinylester, Drilling::any, 16, 80, 320, 80, 80},
    {vinylester, Drilling::any, 20, 90, 400, 100, 100},
    {vinylester, Drilling::any, 25, 100, 480, 125, 125},
    {vinylester, Drilling::any, 28, 112, 540, 140, 140},
    {vinylester, Drilling::any, 32, 128, 640, 160, 160},
    {epoxy, Drilling::hammerDrilling, 8, 60, 96, 40, 40},
    {epoxy, Drilling::hammerDrilling, 10, 60, 120, 50, 50},
    {epoxy, Drilling::hammerDrilling, 12, 70, 144, 60, 60},
    {epoxy, Drilling::hammerDrilling, 14, 75, 168, 70, 70},
    {epoxy, Drilling::hammerDrilling, 16, 80, 192, 80, 80},
    {epoxy, Drilling::hammerDrilling, 20, 90, 240, 100, 100},
    {epoxy, Drilling::hammerDrilling, 25, 100, 300, 125, 125},
    {epoxy, Drilling::hammerDrilling, 28, 112, 336, 140, 140},
    {epoxy, Drilling::hammerDrilling, 32, 128, 384, 160, 160},
    {epoxy, Drilling::carotato, 10, 60, 200, 50, 50},
    {epoxy, Drilling::carotato, 12, 70, 240, 60, 60},
    {epoxy, Drilling::carotato, 14, 75, 280, 70, 70},
    {epoxy, Drilling::carotato, 16, 80, 320, 80, 80},
    {epoxy, Drilling::carotato, 20, 90, 400, 100, 100},
    {epoxy, Drilling::carotato, 25, 100, 500, 125, 125},
}};

} // namespace tenacor::designer::catalogue
