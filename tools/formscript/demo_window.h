// A small window program that exercises every kind of control, for the driver's own tests and
// for looking at the desktop view before the real windows exist.
#pragma once

#include "known_programs.h"

namespace tenacor::formscript {

ProgramEntry demoProgram();

} // namespace tenacor::formscript
