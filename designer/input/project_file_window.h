// The project-file reader and writer of an input window (`Aprifile`, `Salvafile`): what each line
// takes from the window and gives back to it.
#pragma once

#include "common/file_read.h"
#include "common/project_save.h"
#include "designer/input/kernel/project_file.h"
#include "input_window.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::designer::input {

// The values of the file's lines, from the window as it stands.
std::vector<std::string> windowValues(const InputWindow& finestra);

// Writes the project into `nomefile` with the extension of the language appended (unless it is
// there already). False when nothing was written: the language has no extension, the bytes would
// not read back as this project, or the file could not be written; an existing file is then kept
// as it was.
bool Salvafile(InputWindow& finestra, const std::filesystem::path& nomefile);

// The same write: done, or why nothing was written (in both languages).
common::Saved writeProjectFile(InputWindow& finestra, const std::filesystem::path& nomefile);

// What reading a project file gives: its checked values, or why there are none.
struct ProjectReading {
    enum class Outcome {
        read,
        unreadable, // missing, a folder, no permission: the bytes could not be had
        invalid,    // read, but not a project file of the family
    };
    Outcome outcome;
    std::vector<std::string> valori; // when read
    // Why the file is invalid: its line, the line's control and why.
    common::LineRefusal refusal{};
    // Why the bytes could not be had, when they could not.
    std::optional<common::ReadReason> why{};
};

ProjectReading readProject(const base::Family& family, const std::filesystem::path& nomefile);

// Puts checked values into the window in file order, each with its control's own routines, as the
// user's choices would: the lists refill the ones that depend on them before their turn comes.
void applyProject(InputWindow& finestra, const std::vector<std::string>& valori);

// Reads exactly `nomefile` and applies it. A file that cannot be read, or is not a project file of
// the family, is refused with a message and the window is left as it was.
bool Aprifile(InputWindow& finestra, const std::filesystem::path& nomefile);

// The message of a file that was not read (unreadable or not a project), in the language in force.
void reportUnreadProject(forms::Program& program, const ProjectReading& reading,
                         const std::filesystem::path& nomefile);

} // namespace tenacor::designer::input
