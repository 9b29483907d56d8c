// The results windows: the certification-data and detail windows, the loads per anchor, the plan of
// the group and its redraws, the clicks of the rod verification window that put the details away,
// and the clearing of the result windows when the input changes.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::results {

void defineWindows(forms::Program& program);

} // namespace tenacor::designer::results
