#include "saved_state.h"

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
    std::vector<std::string> valori;
    for (const ProjectLine& line : projectFileLines()) {
        Control& c = m.control(line.control);
        switch (line.form) {
        case LineForm::Position: valori.push_back(integerText(static_cast<ComboBox&>(c).listIndex())); break;
        case LineForm::Tick: valori.push_back(integerText(static_cast<CheckBox&>(c).value())); break;
        case LineForm::Text: valori.push_back(c.text()); break;
        case LineForm::Item: {
            auto& list = static_cast<ComboBox&>(c);
            const int choice = list.listIndex();
            if (&list == &m.tipo_elemento && choice >= 0) {
                // The unit's Italian text, whatever the language shows: the file of the other language opens.
                valori.push_back(elementi_muratura()[static_cast<std::size_t>(choice)].testo);
                break;
            }
            valori.push_back(choice >= 0 ? list.list(choice) : std::string());
            break;
        }
        }
    }
    return valori;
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
