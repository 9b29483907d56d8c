// The verification window of a family, and "is there a current result": the one answer for every
// window of the family.
#pragma once

#include "designer/base/family.h"
#include "platform/forms/program.h"
#include "verification_window.h"

namespace tenacor::designer::section {

// The family's verification window: Ancoraggi3 for threaded rods, Barre3 for bonded bars.
const char* verificationWindowName(const base::Family& family);
VerificationWindow& verificationWindow(forms::Program& program, const base::Family& family);

// Whether the family's verification window shows the results of a run: the ratio of its tension
// steel row (`betaN_acciaio`, Text42) or of its shear steel row (`betaV_acciaio`, Text2) is not
// empty. A verification window that is not loaded shows nothing.
bool resultsShown(forms::Program& program, const base::Family& family);

} // namespace tenacor::designer::section
