/*
 * Runs the pages between the start page and the calculations. The user ticks the box beside
 * "Letto" and clicks a choice: the anchor page then opens the input and verification windows of a
 * bar or rod family inside this program, while the rebar-connection and masonry pages start a
 * separate program. Either way the page unloads itself once the next step is open. Constructors
 * lay each page out in Italian, and the Load handlers then apply the language in force. The two
 * hand-over pages share one class and differ by a constant design record.
 */
#include "intro_pages.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/path_text.h"
#include "common/shell_open.h"
#include "common/warning_box.h"
#include "designer/base/settings.h"
#include "designer/input/input_window.h"
#include "designer/section/family_verification.h"
#include "linked_paragraph.h"
#include "platform/services/services.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;
using common::byLanguage;
using common::lingua;
namespace svc = tenacor::services;

// The positions and the paragraph texts are left to the derived constructors, which run after this
// one. Label6 is styled as a choice here because each of the pages has it.
IntroPage::IntroPage(Program& program, std::string name) : IntroPageDesign(program, std::move(name)) {
    for (Label* l : {&Label13, &Label20, &Label1, &Label9, &Label10, &Label6}) {
        l->setBackColor(common::pageBlue);
        l->setForeColor(colors::white);
        l->setTransparent(true);
    }
    for (Label* paragraph : {&Label13, &Label20}) {
        // Laid out line by line so that each document's link sits in the blanks left for it.
        paragraph->setFont(fontOf("Calibri", 9.75));
        paragraph->setWordWrap(true);
    }
    // Italian is the designed language, so the English paragraph stays hidden until applyLanguage
    // swaps the two.
    Label20.setVisible(false);
    Check3.setBackColor(common::pageBlue);
    Label10.setCaption("Letto");
    Label10.setFont(fontOf("Calibri", 12, false, true));
    choice(Label6);
    // On the intro pages the e-mail line of the English panel leads to the maker's Italian page.
    Label17.Click += [this] { common::openWebAddress(this->program(), base::settings().italianSiteAddress); };
}

// The path is copied into a string that the handler owns, and it is joined to the program folder
// at the click, so "Norme/TR029.pdf" is looked for below that folder. Call it once per label: a
// second call would add a second handler, and one click would open both documents.
void IntroPage::link(Label& label, const char* caption, const char* relativePath) {
    label.setCaption(caption);
    label.setFont(fontOf("Calibri", 9.75, false, true));
    label.setMousePointer(MousePointer::Hand);
    const std::string path = relativePath;
    label.Click +=
        [this, path] { common::openDocument(program(), program().services().programFolder() / path); };
}

// Changes the looks only; the page itself connects the click.
void IntroPage::choice(Label& label) {
    label.setFont(fontOf("Times New Roman", 14.25, true, false));
    label.setMousePointer(MousePointer::Hand);
}

// The gate that both openFamily and handOver pass before they do anything. With the box unticked
// the result is false for any language, but the warning appears only for Italian and English.
bool IntroPage::readTicked() {
    if (Check3.value() != 0) return true;
    const int code = lingua(program());
    if (code == common::Italian || code == common::English)
        common::showWarning(program(), "Spuntare la casella ''Letto''", "Check ''I read''");
    return false;
}

// Any other code returns early, so the credits, the caption and the visible paragraph keep their
// last state. The texts themselves are laid out by the callers, which pass the same code on.
void IntroPage::applyLanguage(int code) {
    if (code != common::Italian && code != common::English) return;
    applyCredits(code);
    Label10.setCaption(byLanguage(code, "Letto", "I read"));
    Label13.setVisible(code == common::Italian);
    Label20.setVisible(code == common::English);
}

frmIntro::frmIntro(Program& program) : IntroPage(program, Name) {
    Label6.move(120, 1320, 4215, 495);
    Label7.move(120, 2280, 4215, 495);
    Label13.move(5160, 840, 3720, 3375);
    Label20.move(5160, 840, 3720, 3135);
    Label1.move(6840, 1280, 1560, 255);
    Label3.move(6600, 1750, 600, 255);
    Label4.move(8160, 1960, 600, 255);
    Label9.move(7680, 3760, 360, 255);
    Check3.move(5880, 4250, 255, 255);
    Label10.move(5160, 4200, 600, 375);
    // Replaces the place that the base constructor gave the panels. The bottom becomes 4250 - 60 =
    // 4190, clear of the check box; a panel still 3255 high would then start at 935, above the
    // limit of 1320, and so gets widened. Check3 must have been moved before this line.
    placeInfoPanels(Check3.top() - 60);
    // These three labels belong to this page alone, so the loop in the IntroPage constructor does
    // not colour them.
    for (Label* l : {&Label7, &Label3, &Label4}) {
        l->setBackColor(common::pageBlue);
        l->setForeColor(colors::white);
        l->setTransparent(true);
    }
    choice(Label7);
    Label6.setCaption(" Ancoraggi con barre di armatura");
    Label7.setCaption("    Ancoraggi con barre filettate");
    link(Label1, "ETAG 001-Annex C ", "Norme/Annex C.pdf");
    link(Label3, "TR029", "Norme/TR029.pdf");
    link(Label4, "TR045", "Norme/TR045.pdf");
    link(Label9, "ETA", "Certificazioni");
    // The designed paragraph is the Italian one.
    layOutIntroParagraph(common::Italian);

    // The language is read here and not in the constructor, so a page loaded after a change of
    // language shows the new one. For another code neither caption is touched and the Italian set
    // above remains.
    Load += [this] {
        Program& p = this->program();
        p.setScreenPointer(MousePointer::Hourglass);
        p.setScreenPointer(MousePointer::Default);
        const int code = lingua(p);
        if (code == common::Italian) {
            Label6.setCaption(" Ancoraggi con barre di armatura");
            Label7.setCaption("    Ancoraggi con barre filettate");
        }
        if (code == common::English) {
            Label6.setCaption("        Anchorages with rebars");
            Label7.setCaption("   Anchorages with threaded rod");
        }
        applyLanguage(code);
        layOutIntroParagraph(code);
    };
    Label6.Click += [this] { openFamily(base::barFamily); };
    Label7.Click += [this] { openFamily(base::rodFamily); };
    imgClose.Click += [this] { backToStartPage(); };
}

// The paragraph of the language beside the plate pictogram, each link inline in its sentence;
// with another language code the designed Italian one stays.
void frmIntro::layOutIntroParagraph(int code) {
    // The numbers in braces are indexes into the links array below, and both texts must use the
    // same numbering, although the sentences around them differ.
    static constexpr const char* italianText =
        "Il calcolo degli ancoraggi su calcestruzzo segue i documenti di riferimento: la {0} "
        "\"Design methods for anchorages\", il Technical Report {1} \"Design of bonded anchors\" e il "
        "Technical Report {2} \"Design of metal anchors for use in concrete under seismic action\". Le "
        "classi di calcestruzzo e le geometrie di fissaggio ammesse sono quelle di questi documenti. I "
        "tipi di barra, le loro resistenze e i parametri di posa sono quelli della certificazione europea "
        "{3} del prodotto scelto.";
    static constexpr const char* englishText =
        "The calculation of the anchors in concrete follows the guideline {0} \"Design methods for "
        "anchorages\" and the Technical Reports {1} \"Design of bonded anchors\" and {2} \"Design of metal "
        "anchors for use in concrete under seismic action\". The admitted concrete classes and fixing "
        "geometries are those of these documents; the bar types, their strengths and the installation "
        "parameters are those of the European certification {3} of the product chosen.";
    // The order ties each label to its placeholder: {0} is the ETAG guideline, {1} TR029, {2}
    // TR045 and {3} the certification. Reordering it would put a link into the wrong sentence. The
    // same four labels serve both languages, which is why the links are laid out anew for each
    // language.
    Label* const links[] = {&Label1, &Label3, &Label4, &Label9};
    const bool english = code == common::English;
    // The paragraph box spans 5160 to 8880 twips across and reaches below 3360, where Image1
    // begins at 7560, so the two overlap. The corner of the picture is passed along for the text
    // to keep beside it.
    layOutParagraph(english ? Label20 : Label13, english ? englishText : italianText, links,
                    {Image1.left(), Image1.top()});
}

// Opens the main window first, then the input window at its top left and the verification window
// below it. If the box is not ticked nothing has been opened yet and the page stays.
void frmIntro::openFamily(const base::Family& family) {
    if (!readTicked()) return;
    Program& p = program();
    const bool bars = !family.rods();
    p.form("MDIForm1").show();
    Form& input = p.form(input::inputWindowName(family));
    input.show();
    input.move(0, 0);
    Form& verification = section::verificationWindow(p, family);
    verification.show();
    // Both verification windows are as tall as the rod one: the plan picture of the bar window,
    // 5715 twips under its top of 960, would not fit the bar window's own 6765.
    verification.move(0, 6880, 19000, 7230);
    // From here on only locals and constants are used: the program reference and the family flag
    // were both taken before the page is unloaded.
    p.unload(*this);
    static const char* const hiddenWithBars[] = {"Barre8",     "Ancoraggi1", "Ancoraggi2",
                                                 "Ancoraggi3", "Ancoraggi4", "Ancoraggi6",
                                                 "Ancoraggi7", "Ancoraggi8", "Soll"};
    static const char* const hiddenWithRods[] = {"Ancoraggi8", "Barre1", "Barre2", "Barre3", "Barre4",
                                                 "Barre6",     "Barre7", "Barre8", "Sollbar"};
    // Hides the windows of the other family, so that choosing bars puts away Ancoraggi3, the
    // verification window of rods. Ancoraggi8 and Barre8 stand in both lists and are hidden
    // whichever family is chosen. The names are looked up as text, so a renamed window must be
    // changed here too.
    for (const char* name : bars ? hiddenWithBars : hiddenWithRods)
        p.form(name).hide();
}

// Starts the program named by the page's design from the program folder, then closes the page. An
// unticked box or a failed start returns before the unload.
void HandOverPage::handOver() {
    if (!readTicked()) return;
    Program& p = program();
    svc::Services& services = p.services();
    const auto executable = services.programFolder() / svc::executableName(executable_);
    // The designer closes only once the other program has started; otherwise the user stays here.
    if (!services.startProgram(executable, services.programFolder())) {
        // The full path is shown, which tells the user which file could not be started.
        common::showWarning(p, "Impossibile avviare il programma:\n" + common::pathText(executable),
                            "The program cannot be started:\n" + common::pathText(executable));
        return;
    }
    // Kept last, as nothing of the page is used after it.
    p.unload(*this);
}

// What tells the rebar-connection page from the masonry page.
struct HandOverDesign {
    // The bare name; handOver passes it through executableName and looks for the result in the
    // program folder.
    const char* executable;
    // The two captions of Label6, chosen by language on Load.
    const char* choiceItalian;
    const char* choiceEnglish;
    // The paragraphs: {0} stands for the document's link, {1} for the certification's.
    const char* paragraphItalian;
    const char* paragraphEnglish;
    // The caption of the link that replaces {0}; the path after it is relative to the program
    // folder.
    const char* documentLink;
    const char* documentPath;
    // Also relative to the program folder, and opened by the "ETA" link.
    const char* certificationFolder;
};

namespace {

// The values are matched to the fields by position and are all strings, so two of them swapped
// would still compile and show up only on the page. Keep the order of HandOverDesign.
const HandOverDesign rebarPage = {
    "tenacor-rebar",
    "              Riprese di getto",
    " Post-installed rebar connections",
    "Il calcolo delle riprese di getto segue le indicazioni del Technical Report {0} \"Assessment of "
    "post-installed rebar connections\". Le classi di calcestruzzo e le geometrie ammesse sono quelle di "
    "questo documento; i tipi di barra, le loro resistenze e le lunghezze di ancoraggio e di "
    "sovrapposizione sono quelli della certificazione europea {1} del prodotto scelto.",
    "The calculation follows the Technical Report {0} \"Assessment of post-installed rebar connections\". "
    "The admitted concrete classes and geometries are those of this document; the bar types, their "
    "strengths and the anchorage and lap lengths are those of the European certification {1} of the "
    "product chosen for rebar connections.",
    "TR023 ",
    "Norme/TR023.pdf",
    "CertificazioniRebar",
};

// Has the same order of fields as the record above, and its paragraphs likewise use {0} and {1}
// once each.
const HandOverDesign masonryPage = {
    "tenacor-masonry",
    "          Ancoraggi su muratura",
    "         Anchorage in masonry",
    "Il calcolo degli ancoraggi su muratura segue le indicazioni della {0} \"Metal Injection Anchors for "
    "use in Masonry\". I tipi di muratura e le geometrie di fissaggio ammessi sono quelli di questo "
    "documento; i tipi di barra e le loro resistenze sono quelli della certificazione europea {1} del "
    "prodotto scelto.",
    "The calculation of the anchors in masonry follows the {0} \"Metal Injection Anchors for use in "
    "Masonry\". The admitted masonry types and fixing geometries are those of this document; the bar "
    "types and their strengths are those of the European certification {1} of the product chosen.",
    "ETAG 029 ",
    "Norme/etag-029-annex-c.pdf",
    "CertificazioniMur",
};

} // namespace

// Keeps a reference to the design in its handlers, so the record must live as long as the page.
// The two constants above do; a temporary would not.
HandOverPage::HandOverPage(Program& program, std::string name, const HandOverDesign& design)
    : IntroPage(program, std::move(name)), executable_(design.executable) {
    Check3.move(5880, 3765, 255, 255);
    Label10.move(5160, 3720, 600, 375);
    // With the check box at 3765 the panels end at 3705, which is 485 twips higher than on the
    // anchor page. A panel 3255 high would start at 450, so it has to grow to the left to stay
    // below 1320.
    placeInfoPanels(Check3.top() - 60);
    Label6.move(240, 1800, 4095, 495);
    Label13.move(5160, 1080, 3720, 3375);
    Label20.move(5160, 1080, 3720, 3135);
    Label6.setCaption(design.choiceItalian);
    link(Label1, design.documentLink, design.documentPath);
    link(Label9, "ETA", design.certificationFolder);
    // The paragraph of the language beside the pictogram, its links inline; with another language
    // code the designed Italian one stays.
    auto layOut = [this, &design](int code) {
        // Two links only: a {2} in a design's text would have no label to stand for it.
        Label* const links[] = {&Label1, &Label9};
        const bool english = code == common::English;
        layOutParagraph(english ? Label20 : Label13,
                        english ? design.paragraphEnglish : design.paragraphItalian, links,
                        {Image1.left(), Image1.top()});
    };
    // Gives the page its Italian text before Load runs.
    layOut(common::Italian);
    // The layout function is copied into the handler because the local one ends with the
    // constructor. applyLanguage chooses which paragraph is visible and layOut fills that same
    // one, so both must get the same code.
    Load += [this, &design, layOut] {
        const int code = lingua(this->program());
        if (code == common::Italian) Label6.setCaption(design.choiceItalian);
        if (code == common::English) Label6.setCaption(design.choiceEnglish);
        applyLanguage(code);
        layOut(code);
        this->program().setScreenPointer(MousePointer::Hourglass);
        this->program().setScreenPointer(MousePointer::Default);
    };
    Label6.Click += [this] { handOver(); };
    imgClose.Click += [this] { backToStartPage(); };
}

// The rebar-connection page: the design record is all that sets it apart from the masonry page
// below.
frmIntro2::frmIntro2(Program& program) : HandOverPage(program, Name, rebarPage) {}

frmIntro3::frmIntro3(Program& program) : HandOverPage(program, Name, masonryPage) {}

} // namespace tenacor::designer::shell
