// The File commands New, Open and Save of the main window, on the design family whose input
// window is shown.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::input {

// New and Open first ask whether to save a design that differs from the one last saved, opened
// or created; Cancel, or a save that does not happen, leaves everything as it was.
void nuovo_progetto(forms::Program& program);
void apri_progetto(forms::Program& program);
void salva_progetto(forms::Program& program);

// Before changed work is left (New, Open, Exit, the main window closing): for each input window
// whose design differs from the one last saved, opened or created, asks "save changes?" with Save,
// Discard and Cancel in the language in force. True when the work may be left: nothing changed,
// Discard, or Save that saved; false on Cancel or when the save did not happen.
bool salva_modifiche(forms::Program& program);

} // namespace tenacor::designer::input
