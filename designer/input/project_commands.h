// The File commands New, Open and Save of the main window, on the design family whose input
// window is shown.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::input {

void nuovo_progetto(forms::Program& program);
void apri_progetto(forms::Program& program);
void salva_progetto(forms::Program& program);

} // namespace tenacor::designer::input
