// The commands of the rod and the bar verification windows, "Calcola", "Dettagli" and "Esporta in
// excel": each runs the verification and acts only on a completed run. They call the subsystems
// they use directly: the section solver's hand-off, the verification with the steps that it takes
// from above it, the plan and the detail windows of the results, and the report.
#pragma once

#include "designer/verification/run_outcome.h"
#include "platform/forms/program.h"

namespace tenacor::designer::commands {

// `visualizza_risultati`: the verification of the rod group on the solver's last result, and the
// plan of a completed run.
verification::RunOutcome visualizza_risultati(forms::Program& program);

// `calcola`, "Calcola" of the rod window: the input checks and the section solver, then the
// verification when the solver's result (or no need of one) lets it run.
void calcola(forms::Program& program);

// `apri_dettagli`, "Dettagli" of the rod window: the verification again and, when it completes, the
// detail windows of the frames it showed.
void apri_dettagli(forms::Program& program);

// `calcola_barre`, "Calcola" of the bar window: the bar verification and the plan of a completed run.
verification::RunOutcome calcola_barre(forms::Program& program);

// `mostra_dettagli`, "Dettagli" of the bar window: the run first, then, when it completed, the
// detail windows of the frames it showed.
void mostra_dettagli(forms::Program& program);

// Connects the three commands of each verification window when it loads.
void connectRunCommands(forms::Program& program);

} // namespace tenacor::designer::commands
