// New, Open and Save of the masonry program. New and Open first ask whether to save a design
// that was changed since it was last saved, opened or created. Open reads and checks the whole
// file before the design on screen changes; a cancelled dialog or a file that is not a masonry
// project leaves the design as it was and says why. Save adds the extension of the language only
// when the name lacks it, asks before it replaces another file, writes through a temporary file,
// and says when the file could not be written.
#pragma once

#include "common/common_dialog.h"
#include "common/project_save.h"
#include "platform/forms/program.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::masonry::input {

void nuovo_progetto(forms::Program& program, common::CommonDialog& dialog);
void apri_progetto(forms::Program& program, common::CommonDialog& dialog);
// True when the design was written.
bool salva_progetto(forms::Program& program, common::CommonDialog& dialog);

// Asks whether to save a changed design before it is lost; false when the user keeps it (Cancel,
// or a save that did not happen). True at once for a design without changes.
bool mayDiscardProject(forms::Program& program, common::CommonDialog& dialog);

// The input window in the new-design state, the help windows closed; no question.
void resetToNewProject(forms::Program& program);

// The writer and the reader of the input window. The writer answers whether the file was written,
// `writeProjectFile` done or why not; the reader answers whether a field check
// corrected a value of the file.
bool Salvafile(forms::Program& program, const std::filesystem::path& nomefile);
common::Saved writeProjectFile(forms::Program& program, const std::filesystem::path& nomefile);
bool Aprifile(forms::Program& program, const std::vector<std::string>& values);

} // namespace tenacor::masonry::input
