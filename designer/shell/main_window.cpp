#include "main_window.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/shell_open.h"
#include "designer/base/plan_redraw.h"
#include "designer/base/settings.h"
#include "designer/input/project_commands.h"
#include "platform/services/services.h"
#include "reference_documents.h"
#include "working_windows.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;
using common::lingua;

namespace {

// Captions by language; the items not listed read the same in both.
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
constexpr const char* gmit = "Tenacor GM LS, resina poliestere";
constexpr const char* gmen = "Tenacor GM LS, polyester resin";

constexpr MenuCaption menuCaptions[] = {
    {"File", "File", "File"},
    {"Nuovo", "Nuovo", "New"},
    {"Apri", "Apri", "Open"},
    {"Salva", "Salva", "Save"},
    {"Esci", "Esci", "Exit"},
    {"Norma", "Normative di riferimento", "Codes"},
    {"TR029", "TR029", "TR029"},
    {"TR045", "TR045", "TR045"},
    {"Parte5", "ETAG 001-Part 5", "ETAG 001-Part 5"},
    {"Ac", "ETAG 001-Annex C", "ETAG 001-Annex C"},
    {"Certificazioni", "Certificazioni", "Certification"},
    {"RX910", rx910it, rx910en},
    {"Fsrx910", "Foro scabro", "Rough hole"},
    {"RX", rxit, rxen},
    {"scabro", "Foro scabro", "Rough hole"},
    {"carotato", "Foro carotato", "Cored hole"},
    {"Zr", zrit, zren},
    {"scabroa", "Foro scabro", "Rough hole"},
    {"Gm", gmit, gmen},
    {"scabrop", "Foro scabro", "Rough hole"},
    {"Tecniche", "Schede tecniche", "Technical Data Sheet"},
    {"RXSquake", rx910it, rx910en},
    {"RXs", rxit, rxen},
    {"ZRs", zrit, zren},
    {"GMs", gmit, gmen},
    {"Sicurezza", "Schede di sicurezza", "Material Safety Data Sheet"},
    {"RXquake", rx910it, rx910en},
    {"RXquakeA", "Componente A", "Comp.A"},
    {"RXquakeB", "Componente B", "Comp.B"},
    {"RXsic", rxit, rxen},
    {"RxA", "Componente A", "Comp.A"},
    {"RxB", "Componente B", "Comp.B"},
    {"ZRsic", zrit, zren},
    {"ZrA", "Componente A", "Comp.A"},
    {"ZrB", "Componente B", "Comp.B"},
    {"GMsic", gmit, gmen},
    {"GmA", "Componente A", "Comp.A"},
    {"GmB", "Componente B", "Comp.B"},
    {"Guida", "Guida di progettazione", "Design guide"},
    {"Info", "Info", "Info"},
};

} // namespace

MDIForm1::MDIForm1(Program& program) : Form(program, Name) {
    setMdiForm(true);
    setCaption("Tenacor Software Design 3.0");
    setBackColor(common::colore_sola_lettura);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setIcon("immagini/icona.png");
    for (const MenuCaption& c : menuCaptions)
        control(c.item).setCaption(c.italian);
    Ternu.setCaption(base::settings().italianSiteCaption);
    Nuovo.setShortcut("Ctrl+N");
    Apri.setShortcut("Ctrl+O");
    Salva.setShortcut("Ctrl+S");

    for (Control* c : controls()) {
        if (const ReferenceDocument* row = documento(c->name()))
            c->Click += [this, row] { apri_documento(this->program(), *row); };
    }
    Nuovo.Click += [this] { input::nuovo_progetto(this->program(), dialogo_file()); };
    Apri.Click += [this] { input::apri_progetto(this->program(), dialogo_file()); };
    Salva.Click += [this] { input::salva_progetto(this->program(), dialogo_file()); };
    Esci.Click += [this] {
        if (input::saveChanges(this->program(), dialogo_file())) torna_introduzione(this->program());
    };
    Info.Click += [this] { commuta_info(); };
    Ternu.Click += [this] { apri_sito_lingua(); };

    Load += [this] { carica_finestra_principale(); };
    // Whatever closes the main window, the working windows go with it.
    // Closed by the user, it first asks about a changed design; Cancel keeps it open.
    QueryUnload += [this](bool& cancel, UnloadMode mode) {
        if (mode == UnloadMode::UserClose && !input::saveChanges(this->program(), dialogo_file())) {
            cancel = true;
            return;
        }
        chiudi_programma(this->program());
    };
    for (auto* mouse : {&MouseDown, &MouseMove, &MouseUp})
        *mouse += [this](int, int, double, double) { base::ridisegna(this->program()); };
}

common::CommonDialog& MDIForm1::dialogo_file() {
    if (!fileDialog_) fileDialog_ = std::make_unique<common::CommonDialog>(program().services());
    return *fileDialog_;
}

void MDIForm1::carica_finestra_principale() {
    // The frame offers Restore, Move, Minimize and Close, and no maximise button.
    setMaxButton(false);
    int width = 19700;
    int height = 15000;
    const services::ScreenMetrics screen = program().services().screen();
    if (screen.heightTwips - 500 < height) height = screen.heightTwips - 1000;
    if (screen.widthTwips - 500 < width) width = screen.widthTwips - 1000;
    move(left(), top(), width, height);

    const int code = lingua(program());
    if (code != common::Italian && code != common::English) return;
    for (const MenuCaption& c : menuCaptions)
        control(c.item).setCaption(code == common::Italian ? c.italian : c.english);
    Ternu.setCaption(code == common::Italian ? base::settings().italianSiteCaption
                                             : base::settings().englishSiteCaption);
}

void MDIForm1::commuta_info() {
    const int code = lingua(program());
    if (code != common::Italian && code != common::English) return;
    const char* panel = code == common::Italian ? "PicInfo" : "Picture2";
    for (const char* window : {"Ancoraggi1", "Barre1"}) {
        Form* input = program().loaded(window);
        if (input == nullptr || !input->visible()) continue;
        if (Control* info = input->find(panel)) info->setVisible(!info->visible());
    }
}

void MDIForm1::apri_sito_lingua() {
    const int code = lingua(program());
    if (code == common::Italian) common::openWebAddress(program(), base::settings().italianSiteAddress);
    if (code == common::English) common::openWebAddress(program(), base::settings().internationalSiteAddress);
}

} // namespace tenacor::designer::shell
