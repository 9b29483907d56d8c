/*
 * Chains the work of the rod window: preparation, verification, then plan or details. Calculation
 * and details share one verification function, and its outcome alone decides whether the results
 * are touched.
 */
#include "designer/commands/run_commands.h"
#include "designer/commands/run_steps.h"
#include "designer/results/plan_redraw.h"
#include "designer/results/verification_details.h"
#include "designer/section/verification_window.h"
#include "designer/verification/rod_verification_run.h"

namespace tenacor::designer::commands {

using namespace tenacor::forms;

verification::RunOutcome visualizza_risultati(Program& program) {
    const verification::RunOutcome outcome = verification::verifyRodGroup(program, WindowRodSteps{});
    if (outcome.completed()) {
        results::hideDetailsAfterRun(program, results::rodDetails);
        results::disegna_ancoraggi_risultati(program, base::rodFamily);
    }
    return outcome;
}

void calcola(Program& program) {
    // A false return ends the command before the verification; nothing follows the run, so its
    // outcome is dropped.
    if (program.form<section::Ancoraggi3>().prepareCalculation()) visualizza_risultati(program);
}

// Does not call prepareCalculation, so the run works on the solver result already there.
void apri_dettagli(Program& program) {
    // Details of a run that stopped would show values of no run at all.
    if (!visualizza_risultati(program).completed()) return;
    auto& verificationWindow = program.form<section::Ancoraggi3>();
    results::showDetails(program, results::rodDetails,
                         verificationWindow.tension[0].acting->container()->visible(),
                         verificationWindow.shear[0].acting->container()->visible());
}

} // namespace tenacor::designer::commands
