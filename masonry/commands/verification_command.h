// "Calcola" and "Dettagli" of the masonry input window: the verification reads the input boxes
// once, hands them to the verification kernel and writes every result, detail, certification and
// loads box; the details run it again and show the detail windows stacked at the top left.
#pragma once

#include "platform/forms/program.h"

#include <string>

namespace tenacor::masonry::calculation {

// How a run ended: only a completed run leaves results that details and reports may use.
enum class RunOutcome { incomplete, stopped, completed };

RunOutcome calcola_muratura(forms::Program& program);
// After an incomplete run: the words that name the first box to complete (" Primo campo da
// completare: s1." / " First box to complete: s1."), in the language of the program.
std::string firstBoxToComplete(forms::Program& program);
void mostra_dettagli(forms::Program& program);

// Connects "Calcola", "Dettagli" and "Esporta in excel" of the input window to their commands
// whenever the window comes into being.
void defineWindows(forms::Program& program);

} // namespace tenacor::masonry::calculation
