// The masonry program as a window program: the windows it defines and its start-up.
#pragma once

#include "platform/forms/program_entry.h"

namespace tenacor::masonry {

forms::ProgramEntry programEntry();

} // namespace tenacor::masonry
