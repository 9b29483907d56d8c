/*
 * Holds the help pages on the tension, shear and combined checks as markup text in Italian and
 * English, and opens the one that fits a group and the current language. Each page class hands its
 * text to the common help page base, while a table ties a group to its two form names and sizes.
 * mostra_aiuto_verifiche reads the language, finds the row of the group, fetches the form by name,
 * then shows and sizes it.
 */
#include "verification_help.h"

#include "common/language.h"

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// Each document with the pictures of its failure modes below the text, in the order of its list:
// one for tension, two for shear in Italian (steel; pry-out and edge), one for shear in English.
constexpr const char* text15 =
    "<h3>Verifica a trazione</h3>"
    "<p>In caso di sollecitazione di trazione le modalità contemplate dalla normativa sono le seguenti:</p>"
    "<ul><li>rottura dell’acciaio;</li>"
    "<li>cono di rottura del calcestruzzo;</li>"
    "<li>rottura combinata: pull-out (sfilamento) e cono di rottura del calcestruzzo (nel caso si utilizzi "
    "Tenacor GM LS, essendo tale prodotto verificato secondo le disposizione dell’ETAG001-Annex C la "
    "verifica "
    "da effettuare è solo una verifica di Pull-Out);</li>"
    "<li>rottura per splitting (fessurazione).</li></ul>"
    "<p><img src=\"immagini/rotture_trazione.png\" width=\"560\"></p>";

// Uses the same picture file as the Italian page, so replacing that image changes both.
constexpr const char* text15En =
    "<h3>Tension Verification</h3>"
    "<p>In case of tension load, failure modes are:</p>"
    "<ul><li>Steel failure;</li>"
    "<li>Concrete cone failure;</li>"
    "<li>Combined failure: pull-out and concrete cone failure (in case of use of Tenacor GM LS, that is "
    "certificated as provisions ETAG001-Annex C, the verification is only about Pull-Out failure);</li>"
    "<li>Splitting failure.</li></ul>"
    "<p><img src=\"immagini/rotture_trazione.png\" width=\"560\"></p>";

// The two pictures, 260 wide each, stand side by side and together take about the width of the
// single one, 530, on the English page.
constexpr const char* text16 =
    "<h3>Verifica a taglio</h3>"
    "<p>In caso di sollecitazione di taglio le modalità sono le seguenti:</p>"
    "<ul><li>rottura acciaio<ul><li>senza braccio di leva (assenza di flessione)</li>"
    "<li>con braccio di leva (presenza di flessione);</li></ul></li>"
    "<li>rottura per pry-out;</li>"
    "<li>rottura del bordo di calcestruzzo.</li></ul>"
    "<p><img src=\"immagini/rotture_taglio_acciaio.png\" width=\"260\"> "
    "<img src=\"immagini/rotture_taglio_cls.png\" width=\"260\"></p>";

constexpr const char* text16En =
    "<h3>Shear Verification</h3>"
    "<p>In case of shear load, the failure modes are:</p>"
    "<ul><li>Steel failure<ul><li>without lever arm</li><li>with lever arm;</li></ul></li>"
    "<li>Pry-out failure;</li>"
    "<li>Concrete edge failure.</li></ul>"
    "<p><img src=\"immagini/rotture_taglio.png\" width=\"530\"></p>";

constexpr const char* text17 =
    "<h3>CONDIZIONE COMBINATA DI TRAZIONE-TAGLIO</h3>"
    "<p>Nel caso in cui sia presente sia trazione che taglio oltre alle verifiche singole, viste in "
    "precedenza, è necessario effettuare anche una verifica combinata trazione-taglio con la seguente "
    "formula:</p>"
    "<p>β<sub>N</sub><sup>α</sup> + β<sub>V</sub><sup>α</sup> &lt;= 1</p>"
    "<p>β<sub>N</sub> e β<sub>V</sub>  sono i rapporti maggiori tra l’azione di progetto e la resistenza di "
    "progetto rispettivamente per trazione e per taglio nelle differenti modalità di rottura;</p>"
    "<p>α=2 se NRd e VRd sono governate dalla rottura dell’acciaio;</p>"
    "<p>α =1,5 in tutti gli altri casi.</p>"
    "<p>In condizione sismica tale verifica segue la seguente formula (punto 5.6.3 del TR045):</p>"
    "<p>β<sub>N</sub> + β<sub>V</sub> &lt;= 1</p>";

// Has to state the same exponents and limits as text17; only the decimal mark differs, a point
// here and a comma there.
constexpr const char* text17En =
    "<h3>COMBINED LOAD: TENSION + SHEAR</h3>"
    "<p>Where both tension and shear act, besides the single checks above a combined tension-shear "
    "check is required, with the following formula:</p>"
    "<p>β<sub>N</sub><sup>α</sup> + β<sub>V</sub><sup>α</sup> &lt;= 1</p>"
    "<p>β<sub>N</sub> and β<sub>V</sub> are the largest ratios of design action to design resistance "
    "in tension and in shear over the failure modes;</p>"
    "<p>α = 2 if N<sub>Rd</sub> and V<sub>Rd</sub> are governed by steel failure;</p>"
    "<p>α = 1.5 in all other cases.</p>"
    "<p>In seismic conditions the check follows this formula (TR 045, 5.6.3):</p>"
    "<p>β<sub>N</sub> + β<sub>V</sub> &lt;= 1</p>";

// The two names must equal the Name constants of the page classes, as the window is fetched by
// this text and the compiler cannot check the match.
struct HelpRow {
    CheckGroup group;
    const char* italian;
    int heightIt, widthIt; // twips
    const char* english;
    int heightEn, widthEn;
};

// One row per group, with a size for each language because the texts differ in length: the
// combined page is 5700 high in Italian and 5200 in English.
constexpr HelpRow helps[] = {
    {CheckGroup::Tension, "Help15", 6000, 9000, "Help15EN", 6000, 9100},
    {CheckGroup::Shear, "Help16", 5500, 8500, "Help16EN", 5400, 8500},
    {CheckGroup::Combined, "Help17", 5700, 8200, "Help17EN", 5200, 8200},
};

} // namespace

ChecksHelp::ChecksHelp(Program& program, const char* name, const char* text, bool italian)
    : HelpPage(program, name, text, italian) {}

// The texts are constants that live as long as the program, so the pointer passed to the base
// stays valid for the life of the page.
Help15::Help15(Program& program) : ChecksHelp(program, Name, text15, true) {}
Help15EN::Help15EN(Program& program) : ChecksHelp(program, Name, text15En, false) {}
Help16::Help16(Program& program) : ChecksHelp(program, Name, text16, true) {}
Help16EN::Help16EN(Program& program) : ChecksHelp(program, Name, text16En, false) {}
Help17::Help17(Program& program) : ChecksHelp(program, Name, text17, true) {}
Help17EN::Help17EN(Program& program) : ChecksHelp(program, Name, text17En, false) {}

void mostra_aiuto_verifiche(Program& program, CheckGroup group) {
    const int code = common::lingua(program);
    // Needed before the loop: below, whatever is not Italian is taken as English, so a third
    // language would otherwise open the English page.
    if (code != common::Italian && code != common::English) return;
    for (const HelpRow& help : helps) {
        if (help.group != group) continue;
        const bool italian = code == common::Italian;
        Form& window = program.form(italian ? help.italian : help.english);
        window.show();
        window.move(0, 0);
        const int windowHeight = italian ? help.heightIt : help.heightEn;
        const int fieldWidth = italian ? help.widthIt : help.widthEn;
        // The height is set first, with the width the window has at that moment; the next call
        // keeps that height and sets the width, so tension in English ends at 9100 by 6000.
        window.move(0, 0, window.width(), windowHeight);
        window.move(0, 0, fieldWidth, windowHeight);
    }
}

} // namespace tenacor::designer::section
