// Whether a program that we started and left to run on its own still runs, and stopping it.
#pragma once

#include "platform/services/services.h"

namespace tenacor::qt {

bool processAlive(services::ProcessId process);
void stopProcess(services::ProcessId process);

} // namespace tenacor::qt
