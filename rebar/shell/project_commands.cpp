// Open reads and checks the whole file before it touches the project on screen, so that a
// cancelled dialog or a file that is not a project leaves the project as it was. Save appends the
// extension only where it is missing, asks before it replaces a file that the dialog did not ask
// about, writes through a temporary file and says when the file could not be written.
#include "project_commands.h"

#include "common/language.h"
#include "common/path_text.h"
#include "main_window.h"
#include "rebar/input/project_file.h"
#include "rebar/input/project_io.h"
#include "rebar/input/riprese1.h"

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

services::Answer ask(Program& program, const std::string& italian, const std::string& english,
                     services::MessageButtons buttons, services::MessageIcon icon) {
    const int code = common::lingua(program);
    return program.services().messageBox({common::byLanguage(code, italian, english),
                                          common::byLanguage(code, "Attenzione", "Caution"), buttons, icon});
}

void tell(Program& program, const std::string& italian, const std::string& english) {
    ask(program, italian, english, services::MessageButtons::Ok, services::MessageIcon::Exclamation);
}

common::CommonDialog& prepareDialog(Program& program, const char* titleIt, const char* titleEn,
                                    const char* descriptionIt, const char* descriptionEn) {
    auto& dialog = program.form<MDIForm1>().dialogo_file();
    const int code = common::lingua(program);
    const char* extension = input::projectExtension(code);
    dialog.DialogTitle = code == common::Italian || code == common::English
                             ? common::byLanguage(code, titleIt, titleEn)
                             : std::string();
    dialog.Filter = extension == nullptr ? std::string()
                                         : common::byLanguage(code, descriptionIt, descriptionEn) + "|*" +
                                               extension + ";*" + extension;
    dialog.InitDir = program.services().programFolder();
    return dialog;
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
    const auto answer =
        ask(program, "Il progetto è stato modificato. Salvarlo?", "The project has been changed. Save it?",
            services::MessageButtons::YesNoCancel, services::MessageIcon::Question);
    if (answer == services::Answer::No) return true;
    if (answer == services::Answer::Yes) return salva_progetto(program);
    return false;
}

void nuovo_progetto(Program& program) {
    Riprese1* window = visibleInput(program);
    if (window == nullptr || !mayDiscardProject(program)) return;
    input::resetToNewProject(*window);
    markProjectSaved(program);
}

void apri_progetto(Program& program) {
    Riprese1* window = visibleInput(program);
    if (window == nullptr || !mayDiscardProject(program)) return;
    auto& dialog = prepareDialog(program, "Apri", "Open", "file RebarTERNU", "file RebarTERNU");
    dialog.overwritePrompt = false;
    dialog.fileMustExist = true;
    if (!dialog.ShowOpen()) return;
    const fs::path chosen = dialog.FileName;
    const input::ProjectRead read = input::readProject(chosen);
    if (read.outcome == input::ReadOutcome::Unreadable) {
        const std::string name = common::pathText(chosen);
        tell(program, "Impossibile leggere il file \"" + name + "\"",
             "The file \"" + name + "\" could not be read");
        return;
    }
    if (read.outcome == input::ReadOutcome::NotAProject) {
        tell(program, "Il file selezionato non è un file di progetto valido",
             "The selected file is not a valid project file");
        return;
    }
    input::resetToNewProject(*window);
    input::applyProject(*window, read.values);
    markProjectSaved(program);
}

bool salva_progetto(Program& program) {
    Riprese1* window = visibleInput(program);
    if (window == nullptr) return false;
    const int code = common::lingua(program);
    auto& dialog = prepareDialog(program, "Salva", "Save", "file RebarITTERNU", "file RebarENTERNU");
    dialog.overwritePrompt = true;
    dialog.fileMustExist = false;
    if (!dialog.ShowSave()) return false;
    const fs::path chosen = dialog.FileName;
    const auto target = input::projectFileName(chosen, code);
    if (!target) return false;
    // The dialog asked about the name it returned; the name with the extension is another file.
    std::error_code error;
    if (*target != chosen && fs::exists(*target, error) &&
        ask(program, "Il file \"" + common::pathText(*target) + "\" esiste già. Sostituirlo?",
            "The file \"" + common::pathText(*target) + "\" already exists. Replace it?",
            services::MessageButtons::YesNo, services::MessageIcon::Question) != services::Answer::Yes)
        return false;
    if (!input::Salvafile(*window, chosen)) {
        tell(program, "Impossibile salvare il file \"" + common::pathText(*target) + "\"",
             "The file \"" + common::pathText(*target) + "\" could not be saved");
        return false;
    }
    markProjectSaved(program);
    return true;
}

} // namespace tenacor::rebar::shell
