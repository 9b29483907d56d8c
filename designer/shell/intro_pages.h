// The intro pages of the three fields of use: the design documents, the "Letto" box, and the way
// in: the main window for anchors in concrete, the companion programs for the other two.
#pragma once

#include "designer/base/family.h"
#include "intro_page_design.h"

namespace tenacor::designer::shell {

// The part common to the three pages: the "Letto" box and its caption, the paragraphs, and the
// two links every page has (a design document and the certification folder).
class IntroPage : public IntroPageDesign {
public:
    forms::Label& Label13 = add<forms::Label>("Label13");
    forms::Label& Label20 = add<forms::Label>("Label20");
    forms::Label& Label1 = add<forms::Label>("Label1");
    forms::Label& Label9 = add<forms::Label>("Label9");
    forms::CheckBox& Check3 = add<forms::CheckBox>("Check3");
    forms::Label& Label10 = add<forms::Label>("Label10");
    forms::Label& Label6 = add<forms::Label>("Label6");

protected:
    IntroPage(forms::Program& program, std::string name);
    // The "Letto" rule: true when the box is ticked, else the warning of the language in force.
    bool readTicked();
    void link(forms::Label& label, const char* caption, const char* relativePath);
    void choice(forms::Label& label);
    // The language items shared by the pages: credits, "Letto", which paragraph shows.
    void applyLanguage(int code);
};

class frmIntro : public IntroPage {
public:
    static constexpr const char* Name = "frmIntro";
    explicit frmIntro(forms::Program& program);

    forms::Label& Label7 = add<forms::Label>("Label7");
    forms::Label& Label3 = add<forms::Label>("Label3");
    forms::Label& Label4 = add<forms::Label>("Label4");

private:
    void openFamily(const base::Family& family);
    void layOutIntroParagraph(int code);
};

struct HandOverDesign;

// The rebar-connection and masonry pages hand over to their own programs.
class HandOverPage : public IntroPage {
protected:
    HandOverPage(forms::Program& program, std::string name, const HandOverDesign& design);
    void handOver();

private:
    const char* executable_;
};

class frmIntro2 : public HandOverPage {
public:
    static constexpr const char* Name = "frmIntro2";
    explicit frmIntro2(forms::Program& program);
};

class frmIntro3 : public HandOverPage {
public:
    static constexpr const char* Name = "frmIntro3";
    explicit frmIntro3(forms::Program& program);
};

} // namespace tenacor::designer::shell
