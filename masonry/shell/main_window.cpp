/*
 * Sets up the masonry main window, mostly from constant tables: menu entries, reference documents
 * and project commands are gathered in one design that the constructor hands to the shared window
 * class. The overrides add what is particular to masonry, which is the placing of the input and
 * results windows and the closing of the input and help windows. defineWindows registers the
 * window with the program; start shows it and then marks the project as saved.
 */
#include "main_window.h"

#include "masonry/help/help_windows.h"
#include "masonry/input/maker_settings.h"
#include "masonry/input/muratura.h"
#include "masonry/input/project_commands.h"
#include "masonry/input/saved_state.h"
#include "masonry/results/results_windows.h"

namespace tenacor::masonry::shell {

using namespace tenacor::forms;

namespace {

constexpr const char* gmIt = "Tenacor GM Brick, resina poliestere";
constexpr const char* gmEn = "Tenacor GM Brick, polyester resin";

// The first field is the entry's name, which the members of MDIForm1 look up and the documents
// table repeats, so a renamed entry must change in all three places.
constexpr common::MenuEntry codes[] = {
    {"TR023", "Norma", "ETAG029", "ETAG029"},
    {"AnnexA", "Norma", "ETAG029-Annex A", "ETAG029-Annex A"},
    {"AnnexB", "Norma", "ETAG029-Annex B", "ETAG029-Annex B"},
    {"AnnexC", "Norma", "ETAG029-Annex C", "ETAG029-Annex C"},
};
constexpr common::MenuEntry certificates[] = {
    {"RXCseismic", "Certificazioni", gmIt, gmEn},
};
constexpr common::MenuEntry dataSheets[] = {
    {"RXSseismicrebar", "Tecniche", gmIt, gmEn},
};
// The second field names the parent: the two components hang under RXSicSimico, which is itself an
// entry here and has no document of its own.
constexpr common::MenuEntry safetySheets[] = {
    {"RXSicSimico", "Sicurezza", gmIt, gmEn},
    {"RXsA", "RXSicSimico", "Componente A", "Comp.A"},
    {"RXsB", "RXSicSimico", "Componente B", "Comp.B"},
};

// One file for both languages, or an Italian and an English one.
constexpr const char* sheetFolder = "Schede tecniche";
constexpr const char* safetyFolder = "Schede di sicurezza";

constexpr common::ReferenceDocument documents[] = {
    {"TR023", "Norme", "", "etag-029.pdf", nullptr},
    {"AnnexA", "Norme", "", "etag-029-annex-a.pdf", nullptr},
    {"AnnexB", "Norme", "", "etag-029-annex-b.pdf", nullptr},
    {"AnnexC", "Norme", "", "etag-029-annex-c.pdf", nullptr},
    {"RXCseismic", "CertificazioniMur", "", "C-Tenacor GM Brick.pdf", nullptr},
    {"RXSseismicrebar", sheetFolder, "", "S-Tenacor GM Brick.pdf", "S-Tenacor GM Brick-EN.pdf"},
    {"RXsA", safetyFolder, "Tenacor GM Brick", "Gm Brick-Comp.A.pdf", "Gm Brick-Comp.A-EN.pdf"},
    {"RXsB", safetyFolder, "Tenacor GM Brick", "Gm Brick-Comp.B.pdf", "Gm Brick-Comp.B-EN.pdf"},
    {"Guida", "", "", "Guida Muratura.pdf", "Design Guide Masonry.pdf"},
};

// The settings are read when this constant is initialised, not each time a window is built.
const common::MainWindowDesign design{
    .codes = codes,
    .certificates = certificates,
    .dataSheets = dataSheets,
    .safetySheets = safetySheets,
    .codesBuiltIn = "Normativa di riferimento",
    .guideBuiltIn = "Guida alla progettazione",
    .commands = {input::nuovo_progetto, input::apri_progetto,
                 [](Program& program, common::CommonDialog& dialog) {
                     // The lambda returns nothing, so any result of the save stops here.
                     input::salva_progetto(program, dialog);
                 },
                 input::mayDiscardProject},
    .documents = documents,
    .site = {input::settings().italianSiteText, input::settings().englishSiteText,
             input::settings().italianSiteAddress, input::settings().internationalSiteAddress},
    .icon = "immagini/muratura/icona.png",
};

} // namespace

MDIForm1::MDIForm1(Program& program) : MainWindow(program, design) {}

std::vector<Form*> MDIForm1::aboutWindows() {
    return {&program().form<input::Muratura>()};
}

// The input window at the top of the document area, the results window below it.
void MDIForm1::afterLoad() {
    Form& masonry = program().form(input::Muratura::Name);
    masonry.show();
    masonry.move(0, 0);
    Form& resultsWindow = program().form(results::Ancoraggi33::Name);
    resultsWindow.show();
    // The results window starts 8000 down and ends at 15230. Its size is given again to
    // setClientSize below, so the two pairs of numbers must change together.
    resultsWindow.move(0, 8000, 19000, 7230);
    // A window without title bar is all client area.
    resultsWindow.setClientSize(19000, 7230);
}

void MDIForm1::closeWorkingWindows() {
    // Asking for the loaded window gives null when there is none, so closing without an input
    // window skips the unload and still closes the helps.
    if (Form* masonry = program().loaded(input::Muratura::Name)) program().unload(*masonry);
    help::closeHelps(program());
}

void defineWindows(Program& program) {
    program.define<MDIForm1>();
}

void start(Program& program) {
    // The window is shown before the project is marked, so that the mark applies to the design as
    // it stands once the window is up.
    program.form<MDIForm1>().show();
    // The design on screen at the start is a new one: nothing to save yet.
    input::markProjectSaved(program);
}

} // namespace tenacor::masonry::shell
