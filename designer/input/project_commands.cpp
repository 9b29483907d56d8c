#include "project_commands.h"

namespace tenacor::designer::input {

// The input windows and their project files come with their own subsystem.
void nuovo_progetto(forms::Program&) {}
void apri_progetto(forms::Program&) {}
void salva_progetto(forms::Program&) {}

} // namespace tenacor::designer::input
