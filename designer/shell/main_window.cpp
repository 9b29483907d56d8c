#include "main_window.h"

#include "designer/base/settings.h"
#include "designer/input/project_commands.h"
#include "designer/results/plan_redraw.h"
#include "reference_documents.h"
#include "working_windows.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;

namespace {

constexpr const char* rx910it = "Tenacor RX 910 Quake, resina epossidica";
constexpr const char* rx910en = "Tenacor RX 910 Quake, epoxy resin";
constexpr const char* rxit = "Tenacor RX 720, resina epossidica";
constexpr const char* rxen = "Tenacor RX 720, epoxy resin";
constexpr const char* zrit = "Tenacor ZR LS, resina vinilestere";
constexpr const char* zren = "Tenacor ZR LS, vinylester resin";
constexpr const char* gmit = "Tenacor GM LS, resina poliestere";
constexpr const char* gmen = "Tenacor GM LS, polyester resin";

constexpr common::MenuEntry codes[] = {
    {"TR029", "Norma", "TR029", "TR029"},
    {"TR045", "Norma", "TR045", "TR045"},
    {"Parte5", "Norma", "ETAG 001-Part 5", "ETAG 001-Part 5"},
    {"Ac", "Norma", "ETAG 001-Annex C", "ETAG 001-Annex C"},
};
constexpr common::MenuEntry certificates[] = {
    {"RX910", "Certificazioni", rx910it, rx910en},
    {"Fsrx910", "RX910", "Foro scabro", "Rough hole"},
    {"RX", "Certificazioni", rxit, rxen},
    {"scabro", "RX", "Foro scabro", "Rough hole"},
    {"carotato", "RX", "Foro carotato", "Cored hole"},
    {"Zr", "Certificazioni", zrit, zren},
    {"scabroa", "Zr", "Foro scabro", "Rough hole"},
    {"Gm", "Certificazioni", gmit, gmen},
    {"scabrop", "Gm", "Foro scabro", "Rough hole"},
};
constexpr common::MenuEntry dataSheets[] = {
    {"RXSquake", "Tecniche", rx910it, rx910en},
    {"RXs", "Tecniche", rxit, rxen},
    {"ZRs", "Tecniche", zrit, zren},
    {"GMs", "Tecniche", gmit, gmen},
};
constexpr common::MenuEntry safetySheets[] = {
    {"RXquake", "Sicurezza", rx910it, rx910en},
    {"RXquakeA", "RXquake", "Componente A", "Comp.A"},
    {"RXquakeB", "RXquake", "Componente B", "Comp.B"},
    {"RXsic", "Sicurezza", rxit, rxen},
    {"RxA", "RXsic", "Componente A", "Comp.A"},
    {"RxB", "RXsic", "Componente B", "Comp.B"},
    {"ZRsic", "Sicurezza", zrit, zren},
    {"ZrA", "ZRsic", "Componente A", "Comp.A"},
    {"ZrB", "ZRsic", "Componente B", "Comp.B"},
    {"GMsic", "Sicurezza", gmit, gmen},
    {"GmA", "GMsic", "Componente A", "Comp.A"},
    {"GmB", "GMsic", "Componente B", "Comp.B"},
};

const common::MainWindowDesign design{
    .codes = codes,
    .certificates = certificates,
    .dataSheets = dataSheets,
    .safetySheets = safetySheets,
    .codesBuiltIn = nullptr,
    .guideBuiltIn = nullptr,
    .commands = {input::nuovo_progetto, input::apri_progetto, input::salva_progetto, input::saveChanges},
    .documents = documenti_riferimento(),
    .site = {base::settings().italianSiteCaption, base::settings().englishSiteCaption,
             base::settings().italianSiteAddress, base::settings().internationalSiteAddress},
    .icon = "immagini/icona.png",
    .width = 19700,
    .height = 15000,
    .fileShortcuts = true,
    .establishesLanguage = false,
    .asksOnCodeClose = false,
    .handsOverToDesigner = false,
};

} // namespace

MDIForm1::MDIForm1(Program& program) : MainWindow(program, design) {
    for (auto* mouse : {&MouseDown, &MouseMove, &MouseUp})
        *mouse += [this](int, int, double, double) { results::ridisegna(this->program()); };
}

// Exit asks about a changed design, then goes back to the intro page; closing by code asks no more.
void MDIForm1::exitCommand() {
    if (mayLeaveProject()) torna_introduzione(program());
}

// The input window of the family on screen.
std::vector<Form*> MDIForm1::aboutWindows() {
    std::vector<Form*> windows;
    for (const char* name : {"Ancoraggi1", "Barre1"})
        if (Form* input = program().loaded(name); input != nullptr && input->visible())
            windows.push_back(input);
    return windows;
}

void MDIForm1::closeWorkingWindows() {
    shell::chiudi_programma(program());
}

} // namespace tenacor::designer::shell
