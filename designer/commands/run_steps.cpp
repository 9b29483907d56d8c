/*
 * Forwards the steps that a verification run asks for to the pry-out and bar functions that carry
 * them out. The run sees only the base interfaces, so the verification need not depend on the
 * subsystems above it. The step classes have no fields, which is why the commands can create one
 * afresh for each run.
 */
#include "designer/commands/run_steps.h"

#include "designer/bars/bar_run_steps.h"
#include "designer/pryout/bar_pryout.h"
#include "designer/pryout/pryout_frame_glue.h"

namespace tenacor::designer::commands {

using namespace tenacor::designer::verification;

Computed<PryoutAnchorCase> WindowRodSteps::pryoutByAnchor(forms::Program& program,
                                                          const PryoutBasicValues& basics) const {
    return pryout::pryoutFrame(program, basics);
}

void WindowBarSteps::clear(forms::Program& program) const {
    bars::clearBarRun(program);
}

BarResinData WindowBarSteps::resinData(forms::Program& program) const {
    return bars::barResinData(program);
}

BarDistribution WindowBarSteps::distribute(forms::Program& program) const {
    return bars::barDistribution(program);
}

// Takes the group, certification, tension and loads as arguments, so the run must have these ready
// before it asks for this step.
Computed<PryoutOfBar> WindowBarSteps::pryoutByBar(forms::Program& program, const BarGroup& group,
                                                  const BarCertification& certification,
                                                  const BarTension& tension, const BarLoads& loads) const {
    return pryout::ratePryoutByBar(program, group, certification, tension, loads);
}

void WindowBarSteps::showDetails(forms::Program& program, const BarTension& tension,
                                 const BarShear& shear) const {
    bars::showBarCheckDetails(program, tension, shear);
}

} // namespace tenacor::designer::commands
