// "Calcola" on the calculation kernel: reads the boxes once, runs the joint and writes every result
// box, or ends the run with its message and every result cleared.
#pragma once

#include "rebar/input/riprese1.h"

namespace tenacor::rebar::driver {

// Runs after the completeness check passed and the previous results were cleared.
void runJoint(input::Riprese1& window);

} // namespace tenacor::rebar::driver
