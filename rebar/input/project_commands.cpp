// Open reads and checks the whole file before it touches the project on screen, so that a
// cancelled dialog or a file that is not a project leaves the project as it was. Save is the
// programs' common one, with the rebar program's texts.
#include "rebar/input/project_commands.h"

#include "common/box_number.h"
#include "common/language.h"
#include "common/path_text.h"
#include "common/project_files.h"
#include "common/project_refusal.h"
#include "common/unsaved_changes.h"
#include "common/warning_box.h"
#include "rebar/input/box_names.h"
#include "rebar/input/project_file.h"
#include "rebar/input/project_file_texts.h"
#include "rebar/input/project_io.h"
#include "rebar/input/riprese1.h"
#include "rebar/shell/main_window.h"

#include <filesystem>

namespace tenacor::rebar::shell {

using namespace tenacor::forms;
using input::Riprese1;
namespace fs = std::filesystem;

namespace {

struct SavedProject {
    std::vector<std::string> values;
};

Riprese1* visibleInput(Program& program) {
    auto* window = static_cast<Riprese1*>(program.loaded(Riprese1::Name));
    return window != nullptr && window->visible() ? window : nullptr;
}

} // namespace

bool projectChanged(Program& program) {
    const Riprese1* window = static_cast<Riprese1*>(program.loaded(Riprese1::Name));
    if (window == nullptr) return false;
    return input::projectValues(*window) != program.globals<SavedProject>().values;
}

void markProjectSaved(Program& program) {
    if (const auto* window = static_cast<Riprese1*>(program.loaded(Riprese1::Name)))
        program.globals<SavedProject>().values = input::projectValues(*window);
}

bool mayDiscardProject(Program& program) {
    if (!projectChanged(program)) return true;
    return common::mayLeaveChangedWork(program, [&program] { return salva_progetto(program); });
}

void nuovo_progetto(Program& program) {
    Riprese1* window = visibleInput(program);
    if (window == nullptr || !mayDiscardProject(program)) return;
    input::resetToNewProject(*window);
    markProjectSaved(program);
    common::forgetProjectFile(program, window->name());
}

void apri_progetto(Program& program) {
    Riprese1* window = visibleInput(program);
    if (window == nullptr || !mayDiscardProject(program)) return;
    auto& dialog = program.form<MDIForm1>().dialogo_file();
    if (!common::chooseProjectToOpen(
            program, dialog, projectFileTexts,
            {input::projectExtension(common::Italian), input::projectExtension(common::English)}, true))
        return;
    const fs::path chosen = dialog.FileName;
    const common::ProjectRead read = input::readProject(chosen);
    if (!read) {
        common::showWarning(program, common::projectReadText(common::lingua(program), chosen, read.error()));
        return;
    }
    input::resetToNewProject(*window);
    input::applyProject(*window, read.value());
    common::rememberProjectFile(program, window->name(), chosen);
    // A value brought into range is not the one in the file: New, Open and Exit offer to save.
    if (input::correctRangesAfterOpen(*window))
        program.globals<SavedProject>().values = read.value();
    else
        markProjectSaved(program);
}

bool salva_progetto(Program& program) {
    Riprese1* window = visibleInput(program);
    if (window == nullptr) return false;
    if (!common::saveProject(program, program.form<MDIForm1>().dialogo_file(), projectFileTexts,
                             input::projectExtension(common::lingua(program)),
                             [window](const fs::path& name) {
                                 auto saved = input::writeProjectFile(*window, name);
                                 if (saved)
                                     common::rememberProjectFile(window->program(), window->name(), name);
                                 return saved;
                             }))
        return false;
    markProjectSaved(program);
    return true;
}

} // namespace tenacor::rebar::shell
