#include "main_window.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/path_text.h"
#include "common/shell_open.h"
#include "common/warning_box.h"
#include "platform/services/services.h"

#include <cstring>

namespace tenacor::common {

using namespace tenacor::forms;

MainWindow::MainWindow(Program& program, const MainWindowDesign& design)
    : Form(program, Name), design_(design), menusMade_(makeMenus()) {
    setMdiForm(true);
    setCaption("Tenacor Software Design 3.0");
    setBackColor(colore_sola_lettura);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setIcon(design.icon);
    for (const MenuEntry& m : menus_)
        if (m.italian != nullptr) item(m.entry).setCaption(m.designed != nullptr ? m.designed : m.italian);
    Ternu.setCaption(design.site.italianCaption);
    if (design.fileShortcuts) {
        Nuovo.setShortcut("Ctrl+N");
        Apri.setShortcut("Ctrl+O");
        Salva.setShortcut("Ctrl+S");
    }

    for (const ReferenceDocument& d : design.documents)
        item(d.entry).Click += [this, &d] { openReferenceDocument(this->program(), d); };
    Nuovo.Click += [this] { design_.commands.newProject(this->program(), dialogo_file()); };
    Apri.Click += [this] { design_.commands.openProject(this->program(), dialogo_file()); };
    Salva.Click += [this] { design_.commands.saveProject(this->program(), dialogo_file()); };
    Esci.Click += [this] { exitCommand(); };
    Info.Click += [this] { commuta_info(); };
    Ternu.Click += [this] { apri_sito_lingua(); };
    Load += [this] { carica_finestra_principale(); };
    // Whatever closes the main window, the program's windows go with it.
    QueryUnload += [this](bool& cancel, UnloadMode mode) { chiudi_programma(cancel, mode); };
}

int MainWindow::makeMenus() {
    const auto under = [this](const MenuEntry& menu, std::span<const MenuEntry> items) {
        menus_.push_back(menu);
        menus_.insert(menus_.end(), items.begin(), items.end());
    };
    menus_ = {
        {"File", nullptr, "File", "File"}, {"Nuovo", "File", "Nuovo", "New"},
        {"Apri", "File", "Apri", "Open"},  {"Salva", "File", "Salva", "Save"},
        {"Esci", "File", "Esci", "Exit"},
    };
    under({"Norma", nullptr, "Normative di riferimento", "Codes", design_.codesBuiltIn}, design_.codes);
    under({"Certificazioni", nullptr, "Certificazioni", "Certification"}, design_.certificates);
    under({"Tecniche", nullptr, "Schede tecniche", "Technical Data Sheet"}, design_.dataSheets);
    under({"Sicurezza", nullptr, "Schede di sicurezza", "Material Safety Data Sheet"}, design_.safetySheets);
    menus_.push_back({"Guida", nullptr, "Guida di progettazione", "Design guide", design_.guideBuiltIn});
    menus_.push_back({"Info", nullptr, "Info", "Info"});
    // The web item takes the maker's site for its caption.
    menus_.push_back({"Ternu", nullptr, nullptr, nullptr});
    for (const MenuEntry& m : menus_)
        add<Menu>(m.entry, m.parent != nullptr ? &item(m.parent) : nullptr);
    return static_cast<int>(menus_.size());
}

CommonDialog& MainWindow::dialogo_file() {
    if (!fileDialog_) fileDialog_ = std::make_unique<CommonDialog>(program().services());
    return *fileDialog_;
}

bool MainWindow::mayLeaveProject() {
    return design_.commands.mayLeaveProject(program(), dialogo_file());
}

void MainWindow::exitCommand() {
    program().unload(*this, UnloadMode::Code);
}

void MainWindow::carica_finestra_principale() {
    // The frame offers Restore, Move, Minimize and Close, and no maximise button.
    setMaxButton(false);
    int width = design_.width;
    int height = design_.height;
    const services::ScreenMetrics screen = program().services().screen();
    if (screen.heightTwips - 500 < height) height = screen.heightTwips - 1000;
    if (screen.widthTwips - 500 < width) width = screen.widthTwips - 1000;
    move(left(), top(), width, height);

    int code = lingua(program());
    if (design_.establishesLanguage) {
        program().setScreenPointer(MousePointer::Hourglass);
        code = establishLanguage(program());
        program().setScreenPointer(MousePointer::Default);
    }
    setCaptions(code);
    afterLoad();
}

// The captions of the language in force; another code keeps those built into the window.
void MainWindow::setCaptions(int code) {
    if (code != Italian && code != English) return;
    for (const MenuEntry& m : menus_)
        if (m.italian != nullptr) item(m.entry).setCaption(code == Italian ? m.italian : m.english);
    Ternu.setCaption(code == Italian ? design_.site.italianCaption : design_.site.englishCaption);
}

void MainWindow::commuta_info() {
    const int code = lingua(program());
    if (code != Italian && code != English) return;
    const char* panel = code == Italian ? "PicInfo" : "Picture2";
    for (Form* window : aboutWindows())
        if (Control* info = window->find(panel)) info->setVisible(!info->visible());
}

void MainWindow::apri_sito_lingua() {
    const int code = lingua(program());
    if (code == Italian) openWebAddress(program(), design_.site.italianAddress);
    if (code == English) openWebAddress(program(), design_.site.internationalAddress);
}

void MainWindow::chiudi_programma(bool& cancel, UnloadMode mode) {
    if (closing_) return;
    // The user, or the Exit command where it does not ask first, may still keep changed work; the
    // system ending the session may not.
    const bool canAsk =
        mode == UnloadMode::UserClose || (design_.asksOnCodeClose && mode == UnloadMode::Code);
    if (canAsk && !mayLeaveProject()) {
        cancel = true;
        return;
    }
    closing_ = true;
    closeWorkingWindows();
    if (design_.handsOverToDesigner) handOverToDesigner(program());
}

void handOverToDesigner(Program& program) {
    services::Services& services = program.services();
    const auto designer = services.programFolder() / services::executableName("tenacor-designer");
    if (services.startProgram(designer, services.programFolder())) return;
    showWarning(program, "Impossibile avviare il programma:\n" + pathText(designer),
                "The program cannot be started:\n" + pathText(designer));
}

} // namespace tenacor::common
