// Reading a whole file, the counterpart of the replacement that writes one: every program reads
// its project files, the language setting and the section files this way, so that each says
// "cannot be read" on the same grounds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tenacor::common {

// The bytes of the file, unchanged. Nothing when the path is not a regular file (missing, a
// folder, a device or a pipe that could hold the program up), when it cannot be opened, or when
// the system fails half way through: nothing of a part read is ever passed on.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

} // namespace tenacor::common
