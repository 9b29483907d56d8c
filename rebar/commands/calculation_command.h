// "Calcola" of the rebar window (`calcola_riprese`): the completeness check, the clearing of the
// previous run, and the calculation of the joint, whose results go into the boxes of the input
// window and of the three result windows. A run always ends in a way the user sees: complete, or
// with its message and every result cleared.
#pragma once

#include "rebar/input/riprese1.h"

namespace tenacor::rebar::driver {

void calcola_riprese(input::Riprese1& window);

// The status line's alarm look, with its message and a beep.
void alarmMessage(input::Riprese1& window, const std::string& text);

} // namespace tenacor::rebar::driver
