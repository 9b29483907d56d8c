// The project files of threaded rods (41 lines) and bonded bars (38 lines): one value a line, in a
// fixed order, CR LF, 8-bit text. One table gives the lines of both families, so that the writer
// and the reader cannot drift apart. This file knows the layout of the lines; what each line does
// to the window is in project_file_window.cpp.
#pragma once

#include "common/project_file.h"
#include "designer/base/family.h"
#include "designer/input/kernel/input_texts.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tenacor::designer::input {

// The lines of the family's file, in order: a position of a list of fixed items with their count.
std::vector<common::ProjectLine> projectLines(const base::Family& family);

// The file's bytes from the values of its lines, each ended by CR LF; text is written in the
// 8-bit Western code page.
std::string projectText(const std::vector<std::string>& values);

// The values of the lines of a file of the family, each checked against its kind and trimmed
// (commas turned into points in box texts), or why the file is not one: a last line without its
// line end (a file cut inside it), a wrong number of lines (a short or long file, a file of the
// other family), a malformed value, a position beyond a list of fixed items, or lines that the
// window could never hold together (a seismic design without its category, in non-cracked
// concrete, cored or with a lever arm; a hole filling without the seismic option).
// A box's value is refused unless it is empty or a number, read with a point (comma turned into
// point), of a magnitude the calculation can carry (an eccentricity of 1e308 would reach the
// solver as infinity) and not below the least value of its box (a negative lever arm e1 or plate
// thickness tfix). The refusal names the line, its control as the window names it and why.
common::ProjectRead parseProject(const base::Family& family, std::string_view bytes);

// The file of a project: the name as the save dialog returned it, with the family's extension of
// the language appended unless it already ends with it. Nothing for a language code other than
// Italian and English, which has no extension.
std::optional<std::filesystem::path> projectPath(const base::Family& family, int lingua,
                                                 std::filesystem::path nomefile);

} // namespace tenacor::designer::input
