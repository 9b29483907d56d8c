// The project file that the design of an input window was last opened from or saved to, as the
// program knows it: a report names it. A new design, or one whose window was made anew, has none.
#pragma once

#include "platform/forms/program.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tenacor::common {

void rememberProjectFile(forms::Program& program, const std::string& inputWindow,
                         const std::filesystem::path& file);
void forgetProjectFile(forms::Program& program, const std::string& inputWindow);
std::optional<std::filesystem::path> projectFileOf(forms::Program& program, const std::string& inputWindow);

} // namespace tenacor::common
