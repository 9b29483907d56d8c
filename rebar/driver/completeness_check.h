// Whether the rebar window holds every value that the calculation needs. The first box or list at
// fault takes the focus; a box in a closed advanced-option panel opens its panel first.
#pragma once

#include "rebar/input/riprese1.h"

namespace tenacor::rebar::driver {

bool controlla_dati_riprese(input::Riprese1& window);

} // namespace tenacor::rebar::driver
