// The File commands New, Open and Save of the main window, on the design family whose input
// window is shown.
#pragma once

#include "common/common_dialog.h"
#include "platform/forms/program.h"

namespace tenacor::designer::input {

// New and Open first ask whether to save a design that differs from the one last saved, opened
// or created; Cancel, or a save that does not happen, leaves everything as it was. Open and Save
// use the main window's file dialog, which keeps what one command leaves in it; New needs it for
// the save it may ask for.
void nuovo_progetto(forms::Program& program, common::CommonDialog& dialog);
void apri_progetto(forms::Program& program, common::CommonDialog& dialog);
void salva_progetto(forms::Program& program, common::CommonDialog& dialog);

// Before changed work is left (New, Open, Exit, the main window closing): for each input window
// whose design differs from the one last saved, opened or created, asks "save changes?" with Save,
// Discard and Cancel in the language in force. True when the work may be left: nothing changed,
// Discard, or Save that saved; false on Cancel or when the save did not happen.
bool saveChanges(forms::Program& program, common::CommonDialog& dialog);

} // namespace tenacor::designer::input
