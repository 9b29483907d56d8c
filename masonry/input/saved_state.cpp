#include "saved_state.h"

#include "common/project_controls.h"
#include "muratura.h"
#include "project_file.h"

namespace tenacor::masonry::input {

using namespace tenacor::forms;

namespace {

struct SavedProject {
    std::vector<std::string> values;
};

} // namespace

std::vector<std::string> projectValues(Program& program) {
    auto& m = program.form<Muratura>();
    std::vector<std::string> values;
    for (const common::ProjectLine& line : projectFileLines()) {
        Control& c = m.control(line.control);
        if (line.kind != common::LineKind::Item) {
            values.push_back(common::lineValueOf(c, line.kind));
            continue;
        }
        auto& list = static_cast<ComboBox&>(c);
        const int choice = list.listIndex();
        if (&list == &m.tipo_elemento && choice >= 0) {
            // The unit's Italian text, whatever the language shows: the file of the other language opens.
            values.push_back(elementi_muratura()[static_cast<std::size_t>(choice)].italianText);
            continue;
        }
        values.push_back(choice >= 0 ? list.list(choice) : std::string());
    }
    return values;
}

void markProjectSaved(Program& program) {
    if (program.loaded(Muratura::Name) != nullptr)
        program.globals<SavedProject>().values = projectValues(program);
}

void markProjectChanged(Program& program) {
    // No design's lines are empty: nothing on screen equals this.
    program.globals<SavedProject>().values.clear();
}

bool projectChanged(Program& program) {
    if (program.loaded(Muratura::Name) == nullptr) return false;
    return projectValues(program) != program.globals<SavedProject>().values;
}

} // namespace tenacor::masonry::input
