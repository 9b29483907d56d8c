// The start page: language flags, the three fields of use, and the disclaimer that every field
// choice passes through.
#pragma once

#include "intro_page_design.h"

namespace tenacor::designer::shell {

class frmIntro1 : public IntroPageDesign {
public:
    static constexpr const char* Name = "frmIntro1";
    explicit frmIntro1(forms::Program& program);

    forms::Image& imglangita3 = add<forms::Image>("imglangita(3)", nullptr, 7800, 840, 450, 450);
    forms::Image& imglangeng1 = add<forms::Image>("imglangeng(1)", nullptr, 8400, 840, 450, 450);
    forms::Label& Label6 = add<forms::Label>("Label6", nullptr, 2520, 1320, 4215, 495);
    forms::Label& Label7 = add<forms::Label>("Label7", nullptr, 2520, 1920, 4215, 495);
    forms::Label& Label1 = add<forms::Label>("Label1", nullptr, 2520, 2520, 4215, 495);

    // Relabels the page for the language in force.
    void testi_lingua();

private:
    void chooseLanguage(int code);
    void rangeChoice(const char* tag);
};

class Resp1 : public forms::Form {
public:
    static constexpr const char* Name = "Resp1";
    explicit Resp1(forms::Program& program);

    forms::Frame& Frame1 = add<forms::Frame>("Frame1", nullptr, 120, 120, 9375, 1095);
    forms::Label& Label1 = add<forms::Label>("Label1", &Frame1, 120, 300, 5640, 765);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", &Frame1, 5880, 360, 1575, 495);
    forms::CommandButton& Command2 = add<forms::CommandButton>("Command2", &Frame1, 7680, 360, 1575, 495);
    // Carries the chosen field from the start page: "ancoraggi", "rebar" or "muratura".
    forms::Label& Label2 = add<forms::Label>("Label2", &Frame1, 120, 840, 1215, 255);
};

// Fixes the language at each load of the start page; a busy pointer meanwhile.
void imposta_lingua(forms::Program& program);

} // namespace tenacor::designer::shell
