// The result windows' answer to the input's announcements: a change of input or a new design
// clears what they show.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::results {

void subscribeToDesignEvents(forms::Program& program);

} // namespace tenacor::designer::results
