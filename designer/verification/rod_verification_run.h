// The verification of a rod group that "Calcola", the details and the report run: every check in
// its order, each row, note and detail box filled, and how the run ended. The plan of the group is
// drawn by the caller, after a completed run.
#pragma once

#include "designer/verification/pryout_by_anchor.h"
#include "designer/verification/rod_distribution_run.h"
#include "platform/forms/program.h"

namespace tenacor::designer::verification {

// Completed, or stopped with what the user was told (an incomplete input, a value outside the
// product's limits, a group without tension and shear, a check that cannot be computed); a
// stopped run leaves no result rows. What the run takes from above the verification is `steps`.
RunOutcome verifyRodGroup(forms::Program& program, const RodRunSteps& steps);

} // namespace tenacor::designer::verification
