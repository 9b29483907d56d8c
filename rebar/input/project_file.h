// The project file of a rebar connection: 50 lines, one value a line, CR LF, no header. Options are
// "True" or "False", lists their position (" 2"), boxes their text. The table of the lines is the
// one place that knows the layout, so that the writer and the reader cannot drift apart.
#pragma once

#include "common/project_file.h"
#include "key_filters.h"
#include "platform/services/services.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tenacor::rebar::input {

constexpr int projectLineCount = 50;
std::span<const common::ProjectLine> projectLines();
// The line number (1 to 50) of a control.
int lineOf(std::string_view control);

// The file's bytes from the values of its lines.
std::string projectBytes(const std::vector<std::string>& values);

// The values of a project file, each trimmed and checked, or nothing when the bytes are not a
// project the window could hold: a last line without its line end (a file cut inside it), not
// exactly 50 lines, a malformed option or position, a position beyond its list, a text the keys of
// its box could not have typed or below the least value of its box (a negative cover), options of
// one group selected together or none, or boxes filled that the chosen application type or limit
// state keep empty. Texts come with commas turned into points and otherwise as the file holds
// them: a cover, alpha_3 or angle out of range is brought into range, with its warning, once it is
// in its box. The refusal names the line, its control as the window names it and why.
common::ProjectRead parseProject(std::string_view bytes);

// The name of the file: the chosen name with the extension of the language appended when it does
// not end with it already; nothing for a language code without an extension.
std::optional<std::filesystem::path> projectFileName(std::filesystem::path chosen, int lingua);
const char* projectExtension(int lingua);

} // namespace tenacor::rebar::input
