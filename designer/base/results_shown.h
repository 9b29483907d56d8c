// "Is there a current result": the one answer for every window of a family.
#pragma once

#include "family.h"
#include "platform/forms/program.h"

namespace tenacor::designer::base {

// Whether the family's verification window shows the results of a run: the ratio of its tension
// steel row (`betaN_acciaio`, Text42) or of its shear steel row (`betaV_acciaio`, Text2) is not
// empty. A verification window that is not loaded shows nothing.
bool resultsShown(forms::Program& program, const Family& family);

} // namespace tenacor::designer::base
