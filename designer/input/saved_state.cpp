#include "saved_state.h"

#include "project_file_window.h"

#include <map>
#include <string>
#include <vector>

namespace tenacor::designer::input {

namespace {

// By input window: the values of its file lines at the last save, open or New.
struct SavedProjects {
    std::map<std::string, std::vector<std::string>, std::less<>> valori;
};

} // namespace

void markProjectSaved(InputWindow& finestra) {
    finestra.program().globals<SavedProjects>().valori[finestra.name()] = windowValues(finestra);
}

void markProjectChanged(InputWindow& finestra) {
    finestra.program().globals<SavedProjects>().valori.erase(finestra.name());
}

bool projectModified(InputWindow& finestra) {
    const auto& saved = finestra.program().globals<SavedProjects>().valori;
    const auto it = saved.find(finestra.name());
    return it == saved.end() || it->second != windowValues(finestra);
}

} // namespace tenacor::designer::input
