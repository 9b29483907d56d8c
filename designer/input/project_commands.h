// The File commands New, Open and Save of the main window, on the design family whose input
// window is shown.
#pragma once

#include "common/common_dialog.h"
#include "platform/forms/program.h"

namespace tenacor::designer::input {

void nuovo_progetto(forms::Program& program);
// Open and Save use the main window's file dialog, which keeps what one command leaves in it.
void apri_progetto(forms::Program& program, common::CommonDialog& dialogo);
void salva_progetto(forms::Program& program, common::CommonDialog& dialogo);

} // namespace tenacor::designer::input
