/*
 * Gives the start page and the intro pages one common look and the actions they share. The
 * constructor styles the controls, fills both information panels and places them just above the
 * bottom strip. A derived page's constructor runs after it, so it can restyle controls or call
 * placeInfoPanels again with a bottom of its own. Toggling "Info" reads the language at the click,
 * while the credit lines follow the code that the caller passes.
 */
#include "intro_page_design.h"

#include "common/language.h"
#include "common/looks.h"
#include "designer/base/settings.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;
using common::byLanguage;
using common::lingua;

IntroPageDesign::IntroPageDesign(Program& program, std::string name) : Form(program, std::move(name)) {
    setCaption("Tenacor Software Design 3.0");
    setBorderStyle(BorderStyle::None);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(9000, 5475);
    setBackColor(common::pageBlue);

    // Labels that a derived page adds do not exist yet while this constructor runs, so such a page
    // colours its own. The container test passes over labels laid inside another control, such as
    // those of the strip.
    for (Control* c : controls()) {
        if (c->kind() == ControlKind::Label && c->container() == nullptr) {
            c->setBackColor(common::pageBlue);
            static_cast<Label*>(c)->setTransparent(true);
        }
    }
    Label5.setCaption("Tenacor Software Design");
    Label5.setFont(fontOf("Times New Roman", 32.25, true));
    Label5.setForeColor(colors::white);
    Label8.setCaption("(ver 3.0)");
    Label8.setFont(fontOf("Times New Roman", 8.25));
    Label8.setForeColor(colors::white);
    imgClose.setPicture("immagini/chiudi.png");
    imgClose.setMousePointer(MousePointer::Hand);
    imgClose.setStretch(true);
    // Image2 stays empty: the choices are laid over its place.
    imgTernu.setPicture("immagini/logo.png");
    imgTernu.setStretch(true);
    Image1.setPicture("immagini/sezione.png");
    Image1.setStretch(true);

    const Color strip = rgb(103, 165, 207);
    Picture1.setBackColor(strip);
    Picture1.setBorder(false);
    // The common font is set first because LabInfo replaces it below with a larger italic one.
    for (Label* l : {&LabInfo, &Label2, &unilab1, &unilab2, &unilab3}) {
        l->setBackColor(strip);
        l->setForeColor(colors::white);
        l->setFont(fontOf("Calibri", 9.75));
    }
    LabInfo.setCaption("Info");
    LabInfo.setFont(fontOf("Calibri", 11.25, false, true));
    LabInfo.setMousePointer(MousePointer::Hand);
    Label2.setCaption(base::settings().italianCreditLeadIn);

    base::fillAboutPanel(program, italianPanel, true);
    base::fillAboutPanel(program, englishPanel, false);
    // 4620 - 45 = 4575, the bottom that both panels have as declared: 480 + 4095 and 1320 + 3255.
    placeInfoPanels(Picture1.top() - 45);

    LabInfo.Click += [this] { toggleInfo(); };
    for (Control* c : std::initializer_list<Control*>{&PicInfo, &labelinfo, &labelmail})
        c->Click += [this] { PicInfo.setVisible(false); };
}

// Both panels end at `bottom` and keep clear of the title and the flags: a panel whose texts need
// more height grows to the left instead.
void IntroPageDesign::placeInfoPanels(int bottom) {
    for (const base::AboutPanel* p : {&italianPanel, &englishPanel}) {
        PictureBox& panel = p->panel;
        const int right = panel.left() + panel.width();
        // Each turn moves the left edge 120 twips out and lays the texts out again, which is what
        // can lower the height. The width test ends the loop even if the height never fits: with
        // the right edge at 8940 it stops at a width of 8820, leaving 120 twips at the left.
        while (bottom - panel.height() < panelTop && panel.width() < right - 120) {
            panel.move(panel.left() - 120, panel.top(), panel.width() + 120, panel.height());
            base::layoutAboutPanel(*p);
        }
        panel.move(right - panel.width(), bottom - panel.height());
    }
}

// A code other than Italian or English leaves the lines as they are. Both credit lists need at
// least three entries, since the first three are read without a check.
void IntroPageDesign::applyCredits(int lingua) {
    if (lingua != common::Italian && lingua != common::English) return;
    const auto& s = base::settings();
    const auto& lines = lingua == common::Italian ? s.italianCredits : s.englishCredits;
    Label2.setCaption(lingua == common::Italian ? s.italianCreditLeadIn : s.englishCreditLeadIn);
    unilab1.setCaption(lines[0]);
    unilab2.setCaption(lines[1]);
    unilab3.setCaption(lines[2]);
    unilab2.move(lingua == common::Italian ? 1350 : 1450, unilab2.top());
    unilab3.move(lingua == common::Italian ? 5400 : 4650, unilab3.top());
}

void IntroPageDesign::toggleInfo() {
    const int code = lingua(program());
    if (code == common::Italian) PicInfo.setVisible(!PicInfo.visible());
    if (code == common::English) Picture2.setVisible(!Picture2.visible());
}

// The program is fetched before the unload, so nothing after it reads this page.
void IntroPageDesign::backToStartPage() {
    Program& p = program();
    p.unload(*this);
    p.form("frmIntro1").show();
}

} // namespace tenacor::designer::shell
