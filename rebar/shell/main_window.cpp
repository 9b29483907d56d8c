#include "main_window.h"

#include "common/language.h"
#include "common/path_text.h"
#include "common/shell_open.h"
#include "project_commands.h"
#include "rebar/help/help_windows.h"
#include "rebar/input/maker_settings.h"
#include "rebar/input/riprese1.h"
#include "reference_documents.h"

namespace tenacor::rebar::shell {

using namespace tenacor::forms;
using common::lingua;

namespace {

struct MenuCaption {
    const char* item;
    const char* italian;
    const char* english;
};

constexpr const char* rx910it = "Tenacor RX 910 Quake, resina epossidica";
constexpr const char* rx910en = "Tenacor RX 910 Quake, epoxy resin";
constexpr const char* rxit = "Tenacor RX 720, resina epossidica";
constexpr const char* rxen = "Tenacor RX 720, epoxy resin";
constexpr const char* zrit = "Tenacor ZR LS, resina vinilestere";
constexpr const char* zren = "Tenacor ZR LS, vinylester resin";

constexpr MenuCaption menuCaptions[] = {
    {"File", "File", "File"},
    {"Nuovo", "Nuovo", "New"},
    {"Apri", "Apri", "Open"},
    {"Salva", "Salva", "Save"},
    {"Esci", "Esci", "Exit"},
    {"Norma", "Normative di riferimento", "Codes"},
    {"TR023", "TR023", "TR023"},
    {"Certificazioni", "Certificazioni", "Certification"},
    {"RXCseismic", rx910it, rx910en},
    {"RXriprese", rxit, rxen},
    {"ZRLSresine", "Tenacor ZR LS, resina vilinestere", zren},
    {"Tecniche", "Schede tecniche", "Technical Data Sheet"},
    {"RXSseismicrebar", rx910it, rx910en},
    {"RXs", rxit, rxen},
    {"ZRS", zrit, zren},
    {"Sicurezza", "Schede di sicurezza", "Material Safety Data Sheet"},
    {"RXSicSimico", rx910it, rx910en},
    {"RXsA", "Componente A", "Comp.A"},
    {"RXsB", "Componente B", "Comp.B"},
    {"RXSic", rxit, rxen},
    {"RxA", "Componente A", "Comp.A"},
    {"RxB", "Componente B", "Comp.B"},
    {"ZRsic", zrit, zren},
    {"ZrA", "Componente A", "Comp.A"},
    {"ZrB", "Componente B", "Comp.B"},
    {"Guida", "Guida di progettazione", "Design guide"},
    {"Info", "Info", "Info"},
};

} // namespace

MDIForm1::MDIForm1(Program& program) : Form(program, Name) {
    setMdiForm(true);
    setCaption("Tenacor Software Design 3.0");
    setBackColor(0xFAF3EE);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setIcon("immagini/icona.png");
    // The captions built into the window, kept for a language code other than the two.
    for (const MenuCaption& c : menuCaptions)
        control(c.item).setCaption(c.italian);
    Norma.setCaption("Normativa di riferimento");
    Guida.setCaption("Guida alla progettazione");
    Ternu.setCaption(makerSettings().italianSiteText);

    for (Control* c : controls())
        if (const ReferenceDocument* document = referenceDocument(c->name()))
            c->Click += [this, document] {
                const auto relative = documentPath(*document, lingua(this->program()));
                if (relative)
                    common::openDocument(this->program(),
                                         this->program().services().programFolder() / *relative);
            };
    Nuovo.Click += [this] { nuovo_progetto(this->program()); };
    Apri.Click += [this] { apri_progetto(this->program()); };
    Salva.Click += [this] { salva_progetto(this->program()); };
    Esci.Click += [this] { this->program().unload(*this, UnloadMode::Code); };
    Info.Click += [this] { commuta_info(); };
    Ternu.Click += [this] { openWebSite(); };
    Load += [this] { setUpOnLoad(); };
    QueryUnload += [this](bool& cancel, UnloadMode mode) { chiudi_programma(cancel, mode); };
}

common::CommonDialog& MDIForm1::dialogo_file() {
    if (!dialogo_file_) dialogo_file_ = std::make_unique<common::CommonDialog>(program().services());
    return *dialogo_file_;
}

void MDIForm1::setUpOnLoad() {
    // Restore, Move, Minimise and Close; no maximise box.
    setMaxButton(false);
    int width = 21000;
    int height = 13800;
    const services::ScreenMetrics screen = program().services().screen();
    if (screen.heightTwips - 500 < height) height = screen.heightTwips - 1000;
    if (screen.widthTwips - 500 < width) width = screen.widthTwips - 1000;
    move(left(), top(), width, height);
    const int code = common::establishLanguage(program());
    program().setScreenPointer(MousePointer::Default);
    if (code != common::Italian && code != common::English) return;
    for (const MenuCaption& c : menuCaptions)
        control(c.item).setCaption(code == common::Italian ? c.italian : c.english);
    Ternu.setCaption(code == common::Italian ? makerSettings().italianSiteText
                                             : makerSettings().internationalSiteText);
}

// Whatever closes the main window, an unsaved project is offered for saving first; then every
// window goes and the main designer starts again, once per closing.
void MDIForm1::chiudi_programma(bool& cancel, UnloadMode mode) {
    if (closing_) return;
    const bool canAsk = mode == UnloadMode::UserClose || mode == UnloadMode::Code;
    if (canAsk && !mayDiscardProject(program())) {
        cancel = true;
        return;
    }
    closing_ = true;
    program().unload(input::Riprese1::Name);
    help::closeHelpWindows(program());
    services::Services& services = program().services();
    const auto designer = services.programFolder() / services::executableName("tenacor-designer");
    if (!services.startProgram(designer, services.programFolder())) {
        const int code = lingua(program());
        services.messageBox({common::byLanguage(code, "Impossibile avviare il programma:\n",
                                                "The program cannot be started:\n") +
                                 common::pathText(designer),
                             common::byLanguage(code, "Attenzione", "Caution"), services::MessageButtons::Ok,
                             services::MessageIcon::Exclamation});
    }
}

void MDIForm1::commuta_info() {
    const int code = lingua(program());
    if (code != common::Italian && code != common::English) return;
    Form* input = program().loaded(input::Riprese1::Name);
    if (input == nullptr) return;
    Control& panel = input->control(code == common::Italian ? "PicInfo" : "Picture2");
    panel.setVisible(!panel.visible());
}

void MDIForm1::openWebSite() {
    const int code = lingua(program());
    if (code == common::Italian) common::openWebAddress(program(), makerSettings().italianSiteAddress);
    if (code == common::English) common::openWebAddress(program(), makerSettings().internationalSiteAddress);
}

void scorri_con_tasti(Program& program, int keyCode) {
    struct ScrollKey {
        int keyCode;
        bool vertical;
        Form::ScrollStep step;
    };
    constexpr ScrollKey keys[] = {
        {40, true, Form::ScrollStep::LineDown},  {38, true, Form::ScrollStep::LineUp},
        {33, true, Form::ScrollStep::PageUp},    {34, true, Form::ScrollStep::PageDown},
        {39, false, Form::ScrollStep::LineDown}, {37, false, Form::ScrollStep::LineUp},
    };
    Form* main = program.loaded(MDIForm1::Name);
    if (main == nullptr) return;
    for (const ScrollKey& k : keys)
        if (k.keyCode == keyCode) main->scrollDocumentArea(k.vertical, k.step);
}

} // namespace tenacor::rebar::shell
