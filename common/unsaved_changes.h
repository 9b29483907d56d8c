// The question before changed work is left (New, Open, leaving the program): save the changes,
// discard them, or cancel and keep the work on screen. One routine and one wording for the three
// window programs, so that an engineer who moves between them meets the same question.
#pragma once

#include "platform/forms/program.h"

#include <functional>

namespace tenacor::common {

// Asks the question for work that has changed. True when the work may be left: the changes were
// discarded, or `save` saved them; false on Cancel or when the save did not happen.
bool mayLeaveChangedWork(forms::Program& program, const std::function<bool()>& save);

} // namespace tenacor::common
