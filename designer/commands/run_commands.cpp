/*
 * Gives the buttons of the two verification windows their commands at the moment a window loads.
 * The click handlers keep only a reference to the program and drop what the commands return, so
 * the program must outlive the windows.
 */
#include "designer/commands/run_commands.h"

#include "designer/commands/report_commands.h"
#include "designer/section/bar_verification_window.h"
#include "designer/section/verification_window.h"

namespace tenacor::designer::commands {

using namespace tenacor::forms;

void connectRunCommands(Program& program) {
    program.FormLoaded += [&program](Form& window) {
        // The cast picks the window by its type; a window of another type passes both tests and
        // gets no handler.
        if (auto* verificationWindow = dynamic_cast<section::Ancoraggi3*>(&window)) {
            verificationWindow->Command1.Click += [&program] { calcola(program); };
            verificationWindow->Command4.Click += [&program] { apri_dettagli(program); };
            verificationWindow->Command2.Click += [&program] { esporta_excel(program); };
        }
        if (auto* bars = dynamic_cast<section::Barre3*>(&window)) {
            bars->Command1.Click += [&program] { calcola_barre(program); };
            bars->Command4.Click += [&program] { mostra_dettagli(program); };
            bars->Command2.Click += [&program] { esporta_excel_barre(program); };
        }
    };
}

} // namespace tenacor::designer::commands
