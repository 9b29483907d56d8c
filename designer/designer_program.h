// The main designer as a window program: the windows it defines and its start-up.
#pragma once

#include "platform/forms/program_entry.h"

namespace tenacor::designer {

forms::ProgramEntry programEntry();

} // namespace tenacor::designer
