#include "project_files.h"

#include <map>

namespace tenacor::common {

namespace {

struct ProjectFiles {
    std::map<std::string, std::filesystem::path> byWindow;
};

} // namespace

void rememberProjectFile(forms::Program& program, const std::string& inputWindow,
                         const std::filesystem::path& file) {
    program.globals<ProjectFiles>().byWindow[inputWindow] = file;
}

void forgetProjectFile(forms::Program& program, const std::string& inputWindow) {
    program.globals<ProjectFiles>().byWindow.erase(inputWindow);
}

std::optional<std::filesystem::path> projectFileOf(forms::Program& program, const std::string& inputWindow) {
    const auto& files = program.globals<ProjectFiles>().byWindow;
    const auto it = files.find(inputWindow);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

} // namespace tenacor::common
