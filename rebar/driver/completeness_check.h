// Whether the rebar window holds every value that the calculation needs. The first box or list at
// fault takes the focus where the user sees it: a box in a closed advanced-option panel opens its
// panel first, one under an open panel closes that panel.
#pragma once

#include "rebar/input/riprese1.h"

namespace tenacor::rebar::driver {

bool controlla_dati_riprese(input::Riprese1& window);

// The magnitude no typed box may exceed, in the box's unit (mm, kN, kNm, degrees, N/mm²): beyond it
// nothing is a design value of a joint.
inline constexpr double largestBoxValue = 1e6;

// Whether every box that the calculation reads holds one number within `largestBoxValue` in
// magnitude, or is empty. Otherwise the first box at fault, in the order of the window, is named in
// a message box (its text kept) and takes the focus.
bool valori_calcolabili(input::Riprese1& window);

} // namespace tenacor::rebar::driver
