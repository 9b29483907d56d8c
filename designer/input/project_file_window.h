// The project-file reader and writer of an input window (`Aprifile`, `Salvafile`): what each line
// takes from the window and gives back to it.
#pragma once

#include "common/project_save.h"
#include "designer/input/kernel/project_file.h"
#include "input_window.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::designer::input {

// The values of the file's lines, from the window as it stands.
std::vector<std::string> windowValues(const InputWindow& window);

// Writes the project into `nomefile` with the extension of the language appended (unless it is
// there already). False when nothing was written: the language has no extension, the bytes would
// not read back as this project, or the file could not be written; an existing file is then kept
// as it was.
bool Salvafile(InputWindow& window, const std::filesystem::path& nomefile);

// The same write: done, or why nothing was written (in both languages).
common::Saved writeProjectFile(InputWindow& window, const std::filesystem::path& nomefile);

// The checked values of a project file of the family, or why there are none: the file could not
// be read, or it is no project file of the family.
common::ProjectRead readProject(const base::Family& family, const std::filesystem::path& nomefile);

// Puts checked values into the window in file order, each with its control's own routines, as the
// user's choices would: the lists refill the ones that depend on them before their turn comes.
void applyProject(InputWindow& window, const std::vector<std::string>& values);

// Reads exactly `nomefile` and applies it. A file that cannot be read, or is not a project file of
// the family, is refused with a message and the window is left as it was.
bool Aprifile(InputWindow& window, const std::filesystem::path& nomefile);

// The message of a file that was not read (unreadable or not a project), in the language in force.
void reportUnreadProject(forms::Program& program, const common::ProjectRead& reading,
                         const std::filesystem::path& nomefile);

} // namespace tenacor::designer::input
