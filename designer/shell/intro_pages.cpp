#include "intro_pages.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/path_text.h"
#include "common/shell_open.h"
#include "designer/base/settings.h"
#include "platform/services/services.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;
using common::byLanguage;
using common::lingua;
namespace svc = tenacor::services;

struct Place {
    int left, top;
};

namespace {

void placeBy(int code, Label& label, Place italian, Place english) {
    if (code == common::Italian) label.move(italian.left, italian.top);
    if (code == common::English) label.move(english.left, english.top);
}

} // namespace

IntroPage::IntroPage(Program& program, std::string name) : IntroPageDesign(program, std::move(name)) {
    for (Label* l : {&Label13, &Label20, &Label1, &Label9, &Label10, &Label6}) {
        l->setBackColor(common::blu_pagine);
        l->setForeColor(colors::white);
        l->setTransparent(true);
    }
    for (Label* paragraph : {&Label13, &Label20}) {
        // Laid out line by line so that each document's link sits in the blanks left for it.
        paragraph->setFont(fontOf("Calibri", 9.75));
        paragraph->setWordWrap(true);
    }
    Label20.setVisible(false);
    Check3.setBackColor(common::blu_pagine);
    Label10.setCaption("Letto");
    Label10.setFont(fontOf("Calibri", 12, false, true));
    choice(Label6);
    // On the intro pages the e-mail line of the English panel leads to the maker's Italian page.
    Label17.Click += [this] { common::openWebAddress(this->program(), base::settings().italianSiteAddress); };
}

void IntroPage::link(Label& label, const char* caption, const char* relativePath) {
    label.setCaption(caption);
    label.setFont(fontOf("Calibri", 9.75, false, true));
    label.setMousePointer(MousePointer::Hand);
    const std::string path = relativePath;
    label.Click +=
        [this, path] { common::openDocument(program(), program().services().programFolder() / path); };
}

void IntroPage::choice(Label& label) {
    label.setFont(fontOf("Times New Roman", 14.25, true, false));
    label.setMousePointer(MousePointer::Hand);
}

bool IntroPage::lettoSpuntato() {
    if (Check3.value() != 0) return true;
    const int code = lingua(program());
    if (code == common::Italian || code == common::English) {
        program().services().messageBox(
            {byLanguage(code, "Spuntare la casella ''Letto''", "Check ''I read''"),
             byLanguage(code, "Attenzione", "Caution"), svc::MessageButtons::Ok,
             svc::MessageIcon::Exclamation});
    }
    return false;
}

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
    Label20.move(5160, 1080, 3720, 3135);
    Label1.move(6840, 1280, 1560, 255);
    Label3.move(6600, 1750, 600, 255);
    Label4.move(8160, 1960, 600, 255);
    Label9.move(7680, 3760, 360, 255);
    Check3.move(5880, 4250, 255, 255);
    Label10.move(5160, 4200, 600, 375);
    for (Label* l : {&Label7, &Label3, &Label4}) {
        l->setBackColor(common::blu_pagine);
        l->setForeColor(colors::white);
        l->setTransparent(true);
    }
    choice(Label7);
    Label6.setCaption(" Ancoraggi con barre di armatura");
    Label7.setCaption("    Ancoraggi con barre filettate");
    // The gaps of blanks leave room for the links laid over them.
    Label13.setCaption("Il calcolo degli ancoraggi su calcestruzzo segue\n"
                       "le indicazioni dei documenti di riferimento: la\n"
                       "                                                \"Design methods\n"
                       "for anchorages\", il Technical Report                      \n"
                       "\"Design of bonded anchors\" e il Technical\n"
                       "Report               \"Design of metal anchors for\n"
                       "use in concrete under seismic action\". Le classi\n"
                       "di calcestruzzo e le geometrie di fissaggio\n"
                       "ammesse sono quelle previste da questi\n"
                       "documenti. I tipi di barra, le loro resistenze e i\n"
                       "parametri di posa sono quelli indicati nella\n"
                       "certificazione europea del prodotto scelto, la\n"
                       "                                              del prodotto.");
    Label20.setCaption("The calculation of the anchors in concrete\n"
                       "follows the guideline                                        \n"
                       "\"Design methods for anchorages\", the\n"
                       "Technical Report                \"Design of bonded\n"
                       "anchors\" and the Technical Report                    \n"
                       "\"Design of metal anchors for use in concrete\n"
                       "under seismic action\". The admitted concrete\n"
                       "classes and fixing geometries are those of\n"
                       "these documents. The bar types, their\n"
                       "strengths and the installation parameters are\n"
                       "those given by the European certification of\n"
                       "the product chosen, its                                        ");
    link(Label1, "ETAG 001-Annex C ", "Norme/Annex C.pdf");
    link(Label3, "TR029", "Norme/TR029.pdf");
    link(Label4, "TR045", "Norme/TR045.pdf");
    link(Label9, "ETA", "Certificazioni");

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
        placeBy(code, Label1, {5730, 1280}, {7000, 1280});
        placeBy(code, Label3, {8355, 1520}, {6600, 1750});
        placeBy(code, Label4, {5775, 1940}, {8160, 1960});
        placeBy(code, Label9, {6840, 3750}, {8400, 3760});
    };
    Label6.Click += [this] { openFamily(base::barFamily); };
    Label7.Click += [this] { openFamily(base::rodFamily); };
    imgClose.Click += [this] { backToStartPage(); };
}

void frmIntro::openFamily(const base::Family& family) {
    if (!lettoSpuntato()) return;
    Program& p = program();
    const bool bars = !family.rods();
    p.form("MDIForm1").show();
    Form& input = p.form(family.inputWindow);
    input.show();
    input.move(0, 0);
    Form& verification = p.form(family.verificationWindow);
    verification.show();
    verification.move(0, 6880, 19000, bars ? 6765 : 7230);
    p.unload(*this);
    static const char* const hiddenWithBars[] = {"Barre8",     "Ancoraggi1", "Ancoraggi2",
                                                 "Ancoraggi3", "Ancoraggi4", "Ancoraggi6",
                                                 "Ancoraggi7", "Ancoraggi8", "Soll"};
    static const char* const hiddenWithRods[] = {"Ancoraggi8", "Barre1", "Barre2", "Barre3", "Barre4",
                                                 "Barre6",     "Barre7", "Barre8", "Sollbar"};
    for (const char* name : bars ? hiddenWithBars : hiddenWithRods)
        p.form(name).hide();
}

void HandOverPage::handOver() {
    if (!lettoSpuntato()) return;
    Program& p = program();
    svc::Services& services = p.services();
    const auto executable = services.programFolder() / svc::executableName(executable_);
    // The designer closes only once the other program has started; otherwise the user stays here.
    if (!services.startProgram(executable, services.programFolder())) {
        const int code = lingua(p);
        services.messageBox(
            {byLanguage(code, "Impossibile avviare il programma:\n", "The program cannot be started:\n") +
                 common::pathText(executable),
             byLanguage(code, "Attenzione", "Caution"), svc::MessageButtons::Ok,
             svc::MessageIcon::Exclamation});
        return;
    }
    p.unload(*this);
}

// What tells the rebar-connection page from the masonry page.
struct HandOverDesign {
    const char* executable;
    const char* choiceItalian;
    const char* choiceEnglish;
    int paragraphTopItalian, paragraphTopEnglish;
    const char* paragraphItalian;
    const char* paragraphEnglish;
    const char* documentLink;
    const char* documentPath;
    Place documentDesigned, documentItalian, documentEnglish;
    int documentWidth; // twips
    const char* certificationFolder;
    Place certificationDesigned, certificationItalian, certificationEnglish;
};

namespace {

const HandOverDesign rebarPage = {
    "tenacor-rebar",
    "              Riprese di getto",
    " Post-installed rebar connections",
    1080,
    1310,
    "Il calcolo delle riprese di getto segue le\n"
    "indicazioni del Technical Report\n"
    "                         \"Assessment of post-installed\n"
    "rebar connections\". Le classi di calcestruzzo e\n"
    "le geometrie ammesse sono quelle di questo\n"
    "documento; i tipi di barra, le loro resistenze e\n"
    "le lunghezze di ancoraggio e di\n"
    "sovrapposizione sono quelli della\n"
    "certificazione europea del prodotto scelto, la\n"
    "        del prodotto.",
    "The calculation follows the Technical Report\n"
    "                                                        \"Assessment of\n"
    "post-installed rebar connections\". The\n"
    "admitted concrete classes and geometries are\n"
    "those of this document; the bar types, their\n"
    "strengths and the anchorage and lap lengths\n"
    "are those of the European certification of the\n"
    "product chosen, its\n"
    "                                                  for rebar\n"
    "connections.",
    "TR023 ",
    "Norme/TR023.pdf",
    {6840, 1515},
    {5640, 1515},
    {7000, 1515},
    555,
    "CertificazioniRebar",
    {6240, 3315},
    {5160, 3315},
    {7000, 3315},
};

const HandOverDesign masonryPage = {
    "tenacor-masonry",
    "          Ancoraggi su muratura",
    "         Anchorage in masonry",
    1080,
    1080,
    "Il calcolo degli ancoraggi su muratura segue le\n"
    "indicazioni della\n"
    "                              \"Metal Injection Anchors for\n"
    "use in Masonry\". I tipi di muratura e le\n"
    "geometrie di fissaggio ammessi sono quelli di\n"
    "questo documento; i tipi di barra e le loro\n"
    "resistenze sono quelli della certificazione\n"
    "europea del prodotto scelto, la\n"
    "                                                               del\n"
    "prodotto.",
    "The calculation of the anchors in masonry\n"
    "follows the                                         \"Metal\n"
    "Injection Anchors for use in Masonry\". The\n"
    "admitted masonry types and fixing geometries\n"
    "are those of this document; the bar types and\n"
    "their strengths are those of the European\n"
    "certification of the product chosen, its\n"
    "\n"
    "                                                  ",
    "ETAG 029 ",
    "Norme/etag-029-annex-c.pdf",
    {7080, 1320},
    {5640, 1515},
    {7000, 1300},
    810,
    "CertificazioniMur",
    {7605, 2880},
    {7600, 3100},
    {7000, 3100},
};

} // namespace

HandOverPage::HandOverPage(Program& program, std::string name, const HandOverDesign& design)
    : IntroPage(program, std::move(name)), executable_(design.executable) {
    Check3.move(5880, 3765, 255, 255);
    Label10.move(5160, 3720, 600, 375);
    Label6.move(240, 1800, 4095, 495);
    Label13.move(5160, design.paragraphTopItalian, 3720, 3375);
    Label20.move(5160, design.paragraphTopEnglish, 3720, 3135);
    Label1.move(design.documentDesigned.left, design.documentDesigned.top, design.documentWidth, 225);
    Label9.move(design.certificationDesigned.left, design.certificationDesigned.top, 285, 225);
    Label6.setCaption(design.choiceItalian);
    Label13.setCaption(design.paragraphItalian);
    Label20.setCaption(design.paragraphEnglish);
    link(Label1, design.documentLink, design.documentPath);
    link(Label9, "ETA", design.certificationFolder);
    Load += [this, &design] {
        const int code = lingua(this->program());
        if (code == common::Italian) Label6.setCaption(design.choiceItalian);
        if (code == common::English) Label6.setCaption(design.choiceEnglish);
        applyLanguage(code);
        placeBy(code, Label1, design.documentItalian, design.documentEnglish);
        placeBy(code, Label9, design.certificationItalian, design.certificationEnglish);
        this->program().setScreenPointer(MousePointer::Hourglass);
        this->program().setScreenPointer(MousePointer::Default);
    };
    Label6.Click += [this] { handOver(); };
    imgClose.Click += [this] { backToStartPage(); };
}

frmIntro2::frmIntro2(Program& program) : HandOverPage(program, Name, rebarPage) {}

frmIntro3::frmIntro3(Program& program) : HandOverPage(program, Name, masonryPage) {}

} // namespace tenacor::designer::shell
