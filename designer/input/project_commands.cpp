// The File commands New, Open and Save of the main window. Each acts on the family whose input
// window is on screen. Open reads and checks the whole file before it touches the design on
// screen, so that a cancelled dialog or a file that is not a project leaves the design as it was.
// Save is the programs' common one: a temporary file, a question before a file that the dialog
// did not confirm is replaced, a message when the file could not be written.
#include "project_commands.h"

#include "common/common_dialog.h"
#include "common/language.h"
#include "common/project_files.h"
#include "common/unsaved_changes.h"
#include "designer/input/input_window.h"
#include "designer/input/kernel/project_file.h"
#include "input_window.h"
#include "new_design.h"
#include "project_file_texts.h"
#include "project_file_window.h"
#include "saved_state.h"

#include <filesystem>

namespace tenacor::designer::input {

using namespace tenacor::forms;
namespace fs = std::filesystem;

namespace {

// The input windows on screen, rods first.
std::vector<InputWindow*> visibleWindows(Program& program) {
    std::vector<InputWindow*> windows;
    for (const base::Family* family : {&base::rodFamily, &base::barFamily}) {
        Form* window = program.loaded(inputWindowName(*family));
        if (window != nullptr && window->visible())
            if (auto* input = dynamic_cast<InputWindow*>(window)) windows.push_back(input);
    }
    return windows;
}

// The family's extension in the language in force; none for a code other than the two.
const char* extension(Program& program, const base::Family& family) {
    const int code = common::lingua(program);
    if (code == common::Italian) return family.italianExtension;
    if (code == common::English) return family.englishExtension;
    return nullptr;
}

void open(Program& program, common::CommonDialog& dialog, InputWindow& window) {
    const base::Family& family = window.family();
    if (!common::chooseProjectToOpen(program, dialog, projectFileTexts,
                                     {family.italianExtension, family.englishExtension}, false))
        return;
    const fs::path nomefile = dialog.FileName;
    const common::ProjectRead reading = readProject(window.family(), nomefile);
    if (!reading) {
        reportUnreadProject(program, reading, nomefile);
        return;
    }
    reimposta_finestre(program, window.family(), false);
    applyProject(window, reading.value());
    common::rememberProjectFile(program, window.name(), nomefile);
}

bool save(Program& program, common::CommonDialog& dialog, InputWindow& window) {
    return common::saveProject(
        program, dialog, projectFileTexts, extension(program, window.family()),
        [&window](const fs::path& nomefile) { return writeProjectFile(window, nomefile); });
}

} // namespace

void nuovo_progetto(Program& program, common::CommonDialog& dialog) {
    if (!saveChanges(program, dialog)) return;
    for (InputWindow* window : visibleWindows(program)) {
        reimposta_finestre(program, window->family(), true);
        markProjectSaved(*window);
        common::forgetProjectFile(program, window->name());
    }
}

void apri_progetto(Program& program, common::CommonDialog& dialog) {
    if (!saveChanges(program, dialog)) return;
    for (InputWindow* window : visibleWindows(program))
        open(program, dialog, *window);
}

void salva_progetto(Program& program, common::CommonDialog& dialog) {
    for (InputWindow* window : visibleWindows(program))
        save(program, dialog, *window);
}

bool saveChanges(Program& program, common::CommonDialog& dialog) {
    for (InputWindow* window : visibleWindows(program)) {
        if (!projectModified(*window)) continue;
        if (!common::mayLeaveChangedWork(program, [&] { return save(program, dialog, *window); }))
            return false;
    }
    return true;
}

} // namespace tenacor::designer::input
