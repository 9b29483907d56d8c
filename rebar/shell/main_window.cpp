#include "main_window.h"

#include "rebar/help/help_windows.h"
#include "rebar/input/maker_settings.h"
#include "rebar/input/project_commands.h"
#include "rebar/input/riprese1.h"
#include "reference_documents.h"

namespace tenacor::rebar::shell {

using namespace tenacor::forms;

namespace {

constexpr const char* rx910it = "Tenacor RX 910 Quake, resina epossidica";
constexpr const char* rx910en = "Tenacor RX 910 Quake, epoxy resin";
constexpr const char* rxit = "Tenacor RX 720, resina epossidica";
constexpr const char* rxen = "Tenacor RX 720, epoxy resin";
constexpr const char* zrit = "Tenacor ZR LS, resina vinilestere";
constexpr const char* zren = "Tenacor ZR LS, vinylester resin";

constexpr common::MenuEntry codes[] = {
    {"TR023", "Norma", "TR023", "TR023"},
};
constexpr common::MenuEntry certificates[] = {
    {"RXCseismic", "Certificazioni", rx910it, rx910en},
    {"RXriprese", "Certificazioni", rxit, rxen},
    {"ZRLSresine", "Certificazioni", zrit, zren},
};
constexpr common::MenuEntry dataSheets[] = {
    {"RXSseismicrebar", "Tecniche", rx910it, rx910en},
    {"RXs", "Tecniche", rxit, rxen},
    {"ZRS", "Tecniche", zrit, zren},
};
constexpr common::MenuEntry safetySheets[] = {
    {"RXSicSimico", "Sicurezza", rx910it, rx910en},
    {"RXsA", "RXSicSimico", "Componente A", "Comp.A"},
    {"RXsB", "RXSicSimico", "Componente B", "Comp.B"},
    {"RXSic", "Sicurezza", rxit, rxen},
    {"RxA", "RXSic", "Componente A", "Comp.A"},
    {"RxB", "RXSic", "Componente B", "Comp.B"},
    {"ZRsic", "Sicurezza", zrit, zren},
    {"ZrA", "ZRsic", "Componente A", "Comp.A"},
    {"ZrB", "ZRsic", "Componente B", "Comp.B"},
};

const common::MainWindowDesign design{
    .codes = codes,
    .certificates = certificates,
    .dataSheets = dataSheets,
    .safetySheets = safetySheets,
    .codesBuiltIn = "Normativa di riferimento",
    .guideBuiltIn = "Guida alla progettazione",
    .commands = {[](Program& program, common::CommonDialog&) { nuovo_progetto(program); },
                 [](Program& program, common::CommonDialog&) { apri_progetto(program); },
                 [](Program& program, common::CommonDialog&) { salva_progetto(program); },
                 [](Program& program, common::CommonDialog&) { return mayDiscardProject(program); }},
    .documents = referenceDocuments(),
    .site = {makerSettings().italianSiteText, makerSettings().internationalSiteText,
             makerSettings().italianSiteAddress, makerSettings().internationalSiteAddress},
    .icon = "immagini/icona.png",
};

} // namespace

MDIForm1::MDIForm1(Program& program) : MainWindow(program, design) {}

std::vector<Form*> MDIForm1::aboutWindows() {
    if (Form* input = program().loaded(input::Riprese1::Name)) return {input};
    return {};
}

void MDIForm1::closeWorkingWindows() {
    program().unload(input::Riprese1::Name);
    help::closeHelpWindows(program());
}

} // namespace tenacor::rebar::shell
