// The File commands New, Open and Save of the main window. Each acts on the family whose input
// window is on screen. Open reads and checks the whole file before it touches the design on
// screen, so that a cancelled dialog or a file that is not a project leaves the design as it was.
// Save writes through a temporary file, asks before it replaces a file that the dialog did not
// confirm, and says when the file could not be written.
#include "project_commands.h"

#include "common/common_dialog.h"
#include "common/language.h"
#include "input_window.h"
#include "new_design.h"
#include "project_file.h"
#include "project_file_window.h"
#include "saved_state.h"

#include <filesystem>

namespace tenacor::designer::input {

using namespace tenacor::forms;
namespace fs = std::filesystem;

namespace {

constexpr const char* nome_proposto = "Tenacor Software Design 3.0";

// The input windows on screen, rods first.
std::vector<InputWindow*> finestre_visibili(Program& program) {
    std::vector<InputWindow*> windows;
    for (const base::Family* family : {&base::rodFamily, &base::barFamily}) {
        Form* window = program.loaded(family->inputWindow);
        if (window != nullptr && window->visible())
            if (auto* input = dynamic_cast<InputWindow*>(window)) windows.push_back(input);
    }
    return windows;
}

// The dialog's settings for the family's project files in the language in force.
void prepara_dialogo(Program& program, common::CommonDialog& dialogo, const base::Family& family,
                     const char* titolo_it, const char* titolo_en) {
    const int lingua = common::lingua(program);
    const std::string estensione =
        lingua == common::English ? family.englishExtension : family.italianExtension;
    dialogo.DialogTitle = common::byLanguage(lingua, titolo_it, titolo_en);
    dialogo.Filter = "file TERNU|*" + estensione + ";*" + estensione;
    dialogo.InitDir = program.services().programFolder();
    dialogo.FileName = program.services().programFolder() / nome_proposto;
}

services::Answer messaggio(Program& program, const char* italiano, const char* inglese,
                           services::MessageButtons buttons = services::MessageButtons::Ok,
                           services::MessageIcon icon = services::MessageIcon::Exclamation) {
    const int lingua = common::lingua(program);
    services::MessageRequest request;
    request.text = common::byLanguage(lingua, italiano, inglese);
    request.title = common::byLanguage(lingua, "Attenzione", "Caution");
    request.buttons = buttons;
    request.icon = icon;
    return program.services().messageBox(request);
}

void apri(Program& program, common::CommonDialog& dialogo, InputWindow& finestra) {
    prepara_dialogo(program, dialogo, finestra.family(), "Apri", "Open");
    dialogo.overwritePrompt = false;
    dialogo.fileMustExist = false;
    if (!dialogo.ShowOpen()) return;
    const fs::path nomefile = dialogo.FileName;
    const ProjectReading lettura = readProject(finestra.family(), nomefile);
    if (lettura.outcome != ProjectReading::Outcome::read) {
        reportUnreadProject(program, lettura, nomefile);
        return;
    }
    reimposta_finestre(program, finestra.family(), false);
    applyProject(finestra, lettura.valori);
}

bool salva(Program& program, common::CommonDialog& dialogo, InputWindow& finestra) {
    const int lingua = common::lingua(program);
    if (lingua == common::Italian || lingua == common::English)
        messaggio(program, "Salvare il file nella directory del programma",
                  "Save the file in the program folder");
    prepara_dialogo(program, dialogo, finestra.family(), "Salva", "Save");
    dialogo.overwritePrompt = true;
    dialogo.fileMustExist = false;
    if (!dialogo.ShowSave()) return false;
    const fs::path confermato = dialogo.FileName;
    const auto nome = projectPath(finestra.family(), lingua, confermato);
    // The dialog asked about the name it returned; the file with the extension is another one.
    std::error_code error;
    if (nome && *nome != confermato && fs::exists(*nome, error) &&
        messaggio(program, "Il file esiste già. Sostituirlo?", "The file already exists. Replace it?",
                  services::MessageButtons::YesNo, services::MessageIcon::Question) != services::Answer::Yes)
        return false;
    if (Salvafile(finestra, confermato)) return true;
    messaggio(program, "Impossibile salvare il file", "The file could not be saved");
    return false;
}

} // namespace

void nuovo_progetto(Program& program, common::CommonDialog& dialogo) {
    if (!saveChanges(program, dialogo)) return;
    for (InputWindow* finestra : finestre_visibili(program)) {
        reimposta_finestre(program, finestra->family(), true);
        markProjectSaved(*finestra);
    }
}

void apri_progetto(Program& program, common::CommonDialog& dialogo) {
    if (!saveChanges(program, dialogo)) return;
    for (InputWindow* finestra : finestre_visibili(program))
        apri(program, dialogo, *finestra);
}

void salva_progetto(Program& program, common::CommonDialog& dialogo) {
    for (InputWindow* finestra : finestre_visibili(program))
        salva(program, dialogo, *finestra);
}

bool saveChanges(Program& program, common::CommonDialog& dialogo) {
    for (InputWindow* finestra : finestre_visibili(program)) {
        if (!projectModified(*finestra)) continue;
        const int lingua = common::lingua(program);
        services::MessageRequest request;
        request.text = common::byLanguage(lingua, "Il progetto è stato modificato. Salvare le modifiche?",
                                          "The design has been changed. Save the changes?");
        request.title = "Tenacor Software Design 3.0";
        request.buttons = services::MessageButtons::SaveDiscardCancel;
        request.icon = services::MessageIcon::Question;
        switch (program.services().messageBox(request)) {
        case services::Answer::Yes:
            if (!salva(program, dialogo, *finestra)) return false;
            break;
        case services::Answer::No: break;
        default: return false;
        }
    }
    return true;
}

} // namespace tenacor::designer::input
