// Whether the rebar window holds every value that the calculation needs. The first box or list at
// fault takes the focus where the user sees it: a box in a closed advanced-option panel opens its
// panel first, one under an open panel closes that panel.
#pragma once

#include "rebar/input/riprese1.h"

namespace tenacor::rebar::driver {

bool controlla_dati_riprese(input::Riprese1& window);

// Whether every box that the calculation reads holds one number within `input::largestBoxValue` in
// magnitude and not below its least value, or is empty. Otherwise the first box at fault, in the order of the
// window, is named in a message box (its text kept) and takes the focus.
bool computableValues(input::Riprese1& window);

} // namespace tenacor::rebar::driver
