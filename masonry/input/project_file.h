// The masonry project file: 36 lines, one value a line, CR LF, in the 8-bit Western code page,
// without header. The reader checks every line before anything is applied, so that a file that
// is not a masonry project never touches the design on screen. Files of earlier versions have 34
// lines, without the confinement of the upper and lower edges, and open with both unconfined.
#pragma once

#include "common/file_read.h"
#include "common/project_refusal.h"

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

// How a line holds its value.
enum class LineForm {
    Position, // a list position: " 0", " 1"
    Tick,     // a tick: " 0" or " 1"
    Text,     // a box's text as it stands
    Item,     // the text of a picture list's chosen item
};

struct ProjectLine {
    const char* control;
    LineForm form;
    int items = 0; // the items of a list set by position
};

const std::array<ProjectLine, kProjectLines>& projectFileLines();

// The extension of the project files in a language: ".MurTernu" Italian, ".BTernu" English.
const char* projectExtension(int lingua);

// The path to write: the chosen one, with the extension of the language added when it lacks it.
std::filesystem::path projectPath(std::filesystem::path chosen, int lingua);

// The bytes of a project from the 36 values in file order.
std::string projectText(const std::vector<std::string>& valori);

// Why a file was refused; nothing when it holds a masonry project.
struct ProjectReading {
    std::vector<std::string> values; // the 36 values, ready to apply (box texts with a point)
    // Why the file is no masonry project: its line, the line's control as the window names it and
    // why; nothing when it is one.
    std::optional<common::LineRefusal> refusal;
    // Why the bytes could not be had, when they could not: the error then names the file itself.
    std::optional<common::ReadReason> unread;
    bool wasRead() const { return !refusal && !unread; }
};

// Why a file was refused, in the language in force: the line, its box or list and why, and the
// file on a line of its own; for a file that could not be read, the words that every program
// says, with the reason.
std::string refusalText(int lingua, const ProjectReading& reading, const std::filesystem::path& file);

// Checks the bytes of a file line by line: a last line without its line end is a file cut inside
// it, refused whatever its count of lines. A file of 34 lines gets the two lines it lacks as
// unconfined upper and lower edges.
ProjectReading parseProject(std::string_view bytes);
// Reads and checks a file.
ProjectReading readProject(const std::filesystem::path& file);

// The text of a position or tick as the file holds it: " 0", "-1".
std::string integerText(int value);

} // namespace tenacor::masonry::input
