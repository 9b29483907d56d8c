// Reading a whole file, the counterpart of the replacement that writes one: every program reads
// its project files, the language setting, the section files and the files of its reports
// (templates, cell maps, report settings) this way, so that each says "cannot be read" on the same
// grounds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tenacor::common {

// The largest file that is read: far beyond any file of ours (a report template holds about
// 50 KB, a project file a few hundred bytes), and small enough to hold in memory at once.
inline constexpr std::uintmax_t kLargestFileRead = 16 * 1024 * 1024;

// The bytes of the file, unchanged. Nothing when the path is not a regular file (missing, a
// folder, a device such as /dev/zero or a pipe that could hold the program up; a link counts as
// what it points to), when it holds more than kLargestFileRead bytes, when it cannot be opened, or
// when the system fails half way through: nothing of a part read is ever passed on.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

} // namespace tenacor::common
