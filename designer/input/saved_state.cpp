#include "saved_state.h"

#include "project_file_window.h"

#include <map>
#include <string>
#include <vector>

namespace tenacor::designer::input {

namespace {

// By input window: the values of its file lines at the last save, open or New.
struct SavedProjects {
    std::map<std::string, std::vector<std::string>, std::less<>> values;
};

} // namespace

void markProjectSaved(InputWindow& window) {
    window.program().globals<SavedProjects>().values[window.name()] = windowValues(window);
}

void markProjectChanged(InputWindow& window) {
    window.program().globals<SavedProjects>().values.erase(window.name());
}

bool projectModified(InputWindow& window) {
    const auto& saved = window.program().globals<SavedProjects>().values;
    const auto it = saved.find(window.name());
    return it == saved.end() || it->second != windowValues(window);
}

} // namespace tenacor::designer::input
