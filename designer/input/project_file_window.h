// The project-file reader and writer of an input window (`Aprifile`, `Salvafile`): what each line
// takes from the window and gives back to it.
#pragma once

#include "input_window.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::designer::input {

// The values of the file's lines, from the window as it stands.
std::vector<std::string> valori_finestra(const FinestraInput& finestra);

// Writes the project into `nomefile` with the extension of the language appended (unless it is
// there already). False when nothing could be written: the language has no extension, or the file
// could not be written, in which case an existing file is kept as it was.
bool Salvafile(FinestraInput& finestra, const std::string& nomefile);

// The checked values of a project file of the family; nothing when the file cannot be read or is
// not a project file of the family.
std::optional<std::vector<std::string>> leggi_progetto(const Famiglia& famiglia,
                                                       const std::filesystem::path& nomefile);

// Puts checked values into the window in file order, each with its control's own routines, as the
// user's choices would: the lists refill the ones that depend on them before their turn comes.
void applica_progetto(FinestraInput& finestra, const std::vector<std::string>& valori);

// Reads exactly `nomefile` and applies it. A file that is not a project file of the family is
// refused with a message and the window is left as it was.
bool Aprifile(FinestraInput& finestra, const std::filesystem::path& nomefile);

// The message of a refused project file, in the language in force.
void avviso_file_non_valido(forms::Program& program);

} // namespace tenacor::designer::input
