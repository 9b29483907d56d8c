#include "intro_page_design.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/shell_open.h"
#include "designer/base/settings.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;
using common::byLanguage;
using common::lingua;

namespace {

constexpr Color darkBlue = rgb(0, 0, 128);
constexpr Color blue = rgb(0, 0, 255);

void panelText(Label& label, const std::string& text, Color color = darkBlue) {
    label.setCaption(text);
    label.setFont(fontOf("Calibri", 9.75));
    label.setForeColor(color);
    label.setBackColor(colors::white);
    label.setWordWrap(true);
}

void link(Label& label, const std::string& text) {
    label.setCaption(text);
    label.setFont(fontOf("Calibri", 9.75, false, true));
    label.setForeColor(blue);
    label.setBackColor(colors::white);
    label.setMousePointer(MousePointer::Hand);
}

} // namespace

IntroPageDesign::IntroPageDesign(Program& program, std::string name) : Form(program, std::move(name)) {
    setCaption("Tenacor Software Design 3.0");
    setBorderStyle(BorderStyle::None);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(9000, 5475);
    setBackColor(common::blu_pagine);

    for (Control* c : controls()) {
        if (c->kind() == ControlKind::Label && c->container() == nullptr) {
            c->setBackColor(common::blu_pagine);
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
    for (Label* l : {&LabInfo, &Label2, &unilab1, &unilab2, &unilab3}) {
        l->setBackColor(strip);
        l->setForeColor(colors::white);
        l->setFont(fontOf("Calibri", 9.75));
    }
    LabInfo.setCaption("Info");
    LabInfo.setFont(fontOf("Calibri", 11.25, false, true));
    LabInfo.setMousePointer(MousePointer::Hand);
    Label2.setCaption(base::settings().italianCreditLeadIn);

    const auto& s = base::settings();
    for (PictureBox* panel : {&PicInfo, &Picture2}) {
        panel->setBackColor(colors::white);
        panel->setVisible(false);
    }
    panelText(Label57, "Il software, il manuale d'uso e gli esempi di calcolo possono essere usati e diffusi "
                       "gratuitamente; non ne sono consentite la revisione e la commercializzazione.");
    panelText(Label58, "Si consiglia di verificare la data di validità delle certificazioni e che le schede "
                       "tecniche siano le più aggiornate, pubblicate sul sito del produttore:");
    link(Label59, s.italianSiteCaption);
    panelText(Label56, "Gli autori non danno alcuna garanzia agli utenti e non rispondono di alcun danno "
                       "derivante dall'uso del prodotto.");
    panelText(Label52, "Versione software:");
    panelText(Label51, "3.0 (Marzo 2016)", blue);
    panelText(labelinfo, "Per informazioni:");
    panelText(labelmail, s.technicalOfficeEmail, blue);
    panelText(Label11, "The software, its manual and the worked examples may be used and passed on free of "
                       "charge; revising and marketing them is not allowed.");
    panelText(Label19,
              "Checking the validity certification date and the data-sheets updating with the latest "
              "version is recommended.");
    link(Label18, s.englishSiteCaption);
    panelText(Label12, "The authors do not give to users any security and shall not liable for any damage "
                       "arising from the use of the product.");
    panelText(Label15, "Software version:");
    panelText(Label16, "3.0 (March 2016)", blue);
    panelText(Label14, "Info:");
    panelText(Label17, s.technicalOfficeEmail, blue);

    LabInfo.Click += [this] { toggleInfo(); };
    for (Control* c : std::initializer_list<Control*>{&PicInfo, &labelinfo, &labelmail})
        c->Click += [this] { PicInfo.setVisible(false); };
    Label59.Click += [this] { common::openWebAddress(this->program(), base::settings().italianSiteAddress); };
    Label18.Click +=
        [this] { common::openWebAddress(this->program(), base::settings().internationalSiteAddress); };
}

void IntroPageDesign::applyCredits(int code) {
    if (code != common::Italian && code != common::English) return;
    const auto& s = base::settings();
    const auto& lines = code == common::Italian ? s.italianCredits : s.englishCredits;
    Label2.setCaption(code == common::Italian ? s.italianCreditLeadIn : s.englishCreditLeadIn);
    unilab1.setCaption(lines[0]);
    unilab2.setCaption(lines[1]);
    unilab3.setCaption(lines[2]);
    unilab2.move(code == common::Italian ? 1350 : 1450, unilab2.top());
    unilab3.move(code == common::Italian ? 5400 : 4650, unilab3.top());
}

void IntroPageDesign::toggleInfo() {
    const int code = lingua(program());
    if (code == common::Italian) PicInfo.setVisible(!PicInfo.visible());
    if (code == common::English) Picture2.setVisible(!Picture2.visible());
}

void IntroPageDesign::backToStartPage() {
    Program& p = program();
    p.unload(*this);
    p.form("frmIntro1").show();
}

} // namespace tenacor::designer::shell
