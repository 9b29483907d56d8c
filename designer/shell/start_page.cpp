#include "start_page.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/path_text.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;
using common::lingua;

namespace {

Font timesBold(double size) {
    Font f;
    f.name = "Times New Roman";
    f.size = size;
    f.bold = true;
    return f;
}

} // namespace

void imposta_lingua(Program& program) {
    program.setScreenPointer(MousePointer::Hourglass);
    common::establishLanguage(program);
}

frmIntro1::frmIntro1(Program& program) : IntroPageDesign(program, Name) {
    imglangita3.setPicture("immagini/bandiera_it.png");
    imglangeng1.setPicture("immagini/bandiera_en.png");
    for (Label* field : {&Label6, &Label7, &Label1}) {
        field->setFont(timesBold(14.25));
        field->setForeColor(colors::white);
        field->setBackColor(common::pageBlue);
        field->setTransparent(true);
        field->setMousePointer(MousePointer::Hand);
    }
    Label1.setMousePointer(MousePointer::Default);
    for (Image* flag : {&imglangita3, &imglangeng1}) {
        flag->setMousePointer(MousePointer::Hand);
        flag->setStretch(true);
    }
    // The designed captions are the Italian ones.
    Label6.setCaption("      Ancoraggi su calcestruzzo");
    Label7.setCaption("              Riprese di getto");
    Label1.setCaption("         Ancoraggi su muratura");

    Load += [this] {
        imposta_lingua(this->program());
        this->program().setScreenPointer(MousePointer::Default);
        testi_lingua();
    };
    imglangita3.Click += [this] { chooseLanguage(common::Italian); };
    imglangeng1.Click += [this] { chooseLanguage(common::English); };
    Label6.Click += [this] { rangeChoice("ancoraggi"); };
    Label7.Click += [this] { rangeChoice("rebar"); };
    Label1.Click += [this] { rangeChoice("muratura"); };
    imgClose.Click += [this] { this->program().unload(*this); };
}

void frmIntro1::testi_lingua() {
    const int code = lingua(program());
    if (code == common::Italian) {
        Label6.setCaption("      Ancoraggi su calcestruzzo");
        Label7.setCaption("              Riprese di getto");
        Label1.setCaption("         Ancoraggi su muratura");
    }
    if (code == common::English) {
        Label6.setCaption("        Anchorages in concrete");
        Label7.setCaption(" Post-installed rebar connections");
        Label1.setCaption("         Anchorages in masonry");
    }
    applyCredits(code);
}

void frmIntro1::chooseLanguage(int code) {
    Program& p = program();
    p.setScreenPointer(MousePointer::Hourglass);
    common::setLanguage(p, code);
    if (!common::writeLanguageFile(common::languageFilePath(p), code)) {
        p.setScreenPointer(MousePointer::Default);
        p.services().messageBox(
            {common::byLanguage(code, "Impossibile scrivere il file ", "Unable to write the file ") +
                 common::pathText(common::languageFilePath(p)),
             "Tenacor Software Design 3.0", services::MessageButtons::Ok, services::MessageIcon::None});
        return;
    }
    testi_lingua();
    p.setScreenPointer(MousePointer::Default);
}

void frmIntro1::rangeChoice(const char* tag) {
    Program& p = program();
    auto& disclaimer = p.form<Resp1>();
    disclaimer.Label2.setCaption(tag);
    disclaimer.show();
    p.unload(*this);
}

Resp1::Resp1(Program& program) : Form(program, Name) {
    setCaption("Tenacor Software Design 3.0");
    setBorderStyle(BorderStyle::None);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setClientSize(9675, 1410);
    setBackColor(common::pageBlue);
    Frame1.setBackColor(common::pageBlue);
    Label1.setFont(timesBold(12));
    Label1.setForeColor(colors::white);
    Label1.setBackColor(common::pageBlue);
    Label1.setWordWrap(true);
    Command1.setFont(timesBold(12));
    Command2.setFont(timesBold(12));
    Label2.setCaption("Label2");
    Label2.setVisible(false);
    // The designed texts are the Italian ones.
    Label1.setCaption("L'uso del presente software e dei relativi risultati sono di esclusiva competenza e "
                      "responsabilità dell'utente");
    Command1.setCaption("Accetto");
    Command2.setCaption("Non accetto");

    Load += [this] {
        if (lingua(this->program()) != common::English) return;
        Label1.setCaption("The user has exclusive competence and responsibility for the use of the software "
                          "and the related results");
        Command1.setCaption("I Agree");
        Command2.setCaption("I Disagree");
    };
    Command1.Click += [this] {
        Program& p = this->program();
        const std::string tag = Label2.caption();
        if (tag == "rebar") p.form("frmIntro2").show();
        if (tag == "ancoraggi") p.form("frmIntro").show();
        if (tag == "muratura") p.form("frmIntro3").show();
        p.unload(*this);
    };
    Command2.Click += [this] {
        Program& p = this->program();
        p.unload(*this);
        p.form<frmIntro1>().show();
    };
}

} // namespace tenacor::designer::shell
