// The rebar window and its project file: the new-project state, the values of the 50 lines from
// the window, and the window restored from checked values (`Salvafile`, `Aprifile`).
#pragma once

#include "common/project_save.h"
#include "project_file.h"
#include "riprese1.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::rebar::input {

// Puts the window into the state of a new project and closes the help windows.
void resetToNewProject(Riprese1& window);

// The values of the file's lines, from the window as it stands.
std::vector<std::string> projectValues(const Riprese1& window);

// Writes the project into the chosen name with the extension of the language appended where it
// is missing, through a replacement that never leaves a half-written file. False when nothing was
// written (a language without an extension, bytes that would not read back, a write that failed);
// an existing file then keeps its bytes.
bool Salvafile(Riprese1& window, const std::filesystem::path& nomefile);

// The same write: done, or why nothing was written.
common::Saved writeProjectFile(Riprese1& window, const std::filesystem::path& nomefile);

// The checked values of a project file, or why there are none: the file could not be read, or it
// is no rebar project.
common::ProjectRead readProject(const std::filesystem::path& nomefile);

// Applies checked values to a window in its new-project state, in the order the lists need.
void applyProject(Riprese1& window, const std::vector<std::string>& values);

// Brings the covers, alpha_3 and the angle that an opened file holds out of their ranges into them,
// in the order of the file's lines, each with its warning, as leaving their boxes would. True when
// a value changed: the design on screen is then not the one in the file.
bool correctRangesAfterOpen(Riprese1& window);

} // namespace tenacor::rebar::input
