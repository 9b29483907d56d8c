/*
 * Runs the bar verification and lets its outcome decide what the results show. The details command
 * goes through the calculation command, so the plan is already redrawn when a detail window opens.
 */
#include "designer/commands/run_commands.h"
#include "designer/commands/run_steps.h"
#include "designer/results/plan_redraw.h"
#include "designer/results/verification_details.h"
#include "designer/section/bar_verification_window.h"

namespace tenacor::designer::commands {

using namespace tenacor::forms;

verification::RunOutcome calcola_barre(Program& program) {
    const verification::RunOutcome outcome = verification::verifyBarGroup(program, WindowBarSteps{});
    if (outcome.completed()) {
        results::hideDetailsAfterRun(program, results::barDetails);
        results::disegna_ancoraggi_risultati(program, base::barFamily);
    }
    return outcome;
}

void mostra_dettagli(Program& program) {
    // The details of a run that stopped would be those of an earlier one.
    if (!calcola_barre(program).completed()) return;
    // The frames are looked at only after the run, because their visibility then decides which
    // details open.
    auto& window = program.form<section::Barre3>();
    results::showBarDetails(program, window.tensionFrame().visible(), window.shearFrame().visible());
}

} // namespace tenacor::designer::commands
