// The masonry project file: 36 lines, one value a line, CR LF, in the 8-bit Western code page,
// without header. The reader checks every line before anything is applied, so that a file that
// is not a masonry project never touches the design on screen. Files of earlier versions have 34
// lines, without the confinement of the upper and lower edges, and open with both unconfined.
#pragma once

#include "common/project_file.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenacor::masonry::input {

constexpr std::size_t kProjectLines = 36;
// The lines of the files that earlier versions wrote: the first 34 of today's.
constexpr std::size_t kOlderProjectLines = 34;

const std::array<common::ProjectLine, kProjectLines>& projectFileLines();

// The extension of the project files in a language: ".MurTernu" Italian, ".BTernu" English.
const char* projectExtension(int lingua);

// The path to write: the chosen one, with the extension of the language added when it lacks it.
std::filesystem::path projectPath(std::filesystem::path chosen, int lingua);

// The bytes of a project from the 36 values in file order.
std::string projectText(const std::vector<std::string>& values);

// Checks the bytes of a file line by line: the 36 values ready to apply (box texts with a
// point), or why the file is no masonry project: its line, the line's control as the window names
// it and why. A last line without its line end is a file cut inside it, refused whatever its count
// of lines. A file of 34 lines gets the two lines it lacks as unconfined upper and lower edges.
common::ProjectRead parseProject(std::string_view bytes);
// Reads and checks a file: for a file that could not be read, the reason names the file itself.
common::ProjectRead readProject(const std::filesystem::path& file);

} // namespace tenacor::masonry::input
