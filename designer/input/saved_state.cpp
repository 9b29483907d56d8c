#include "saved_state.h"

#include "project_file_window.h"

#include <map>
#include <string>
#include <vector>

namespace tenacor::designer::input {

namespace {

// By input window: the values of its file lines at the last save, open or New.
struct ProgettiSalvati {
    std::map<std::string, std::vector<std::string>, std::less<>> valori;
};

} // namespace

void markProjectSaved(InputWindow& finestra) {
    finestra.program().globals<ProgettiSalvati>().valori[finestra.name()] = windowValues(finestra);
}

void markProjectChanged(InputWindow& finestra) {
    finestra.program().globals<ProgettiSalvati>().valori.erase(finestra.name());
}

bool projectModified(InputWindow& finestra) {
    const auto& salvati = finestra.program().globals<ProgettiSalvati>().valori;
    const auto it = salvati.find(finestra.name());
    return it == salvati.end() || it->second != windowValues(finestra);
}

} // namespace tenacor::designer::input
