// The File commands New, Open and Save of the rebar program, and the question before a project
// that was changed since it was last saved or opened is lost.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::rebar::shell {

void nuovo_progetto(forms::Program& program);
void apri_progetto(forms::Program& program);
// True when the project was written.
bool salva_progetto(forms::Program& program);

// Whether the project on screen differs from the one last started, opened or saved.
bool projectChanged(forms::Program& program);
// Takes the project on screen as the saved one.
void markProjectSaved(forms::Program& program);
// Asks whether to save a changed project before it is lost; false when the user keeps it (Cancel,
// or a save that did not complete). True at once for a project without changes.
bool mayDiscardProject(forms::Program& program);

} // namespace tenacor::rebar::shell
