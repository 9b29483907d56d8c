// The help on the lever arm: a formatted page shown in its own window, sized to the page, with
// scroll bars that appear only when the screen is too small for it. One window per language.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::input {

class HelpViewer : public forms::Form {
public:
    // The page: the text, then the figures a) and b) across its width.
    static constexpr int textHeight = 4200; // twips of the text
    static constexpr int pageWidth = 11000; // twips of the scrolled content
    static constexpr int pageHeight = textHeight + 120 + 3015 + 480;

    forms::Document& OLE1 = add<forms::Document>("OLE1");
    forms::Image& Image1 = add<forms::Image>("Image1", nullptr, 120, textHeight + 120, 10815, 3015);
    forms::ScrollBar& VScroll1 =
        add<forms::ScrollBar>("VScroll1", nullptr, pageWidth - 320, 0, 255, pageHeight - 510);
    forms::ScrollBar& HScroll1 =
        add<forms::ScrollBar>("HScroll1", nullptr, 0, pageHeight - 540, pageWidth - 305, 255);

    void scorri_verticale();
    void scorri_orizzontale();

protected:
    // The title follows the language of the page.
    HelpViewer(forms::Program& program, std::string name, const char* text, const char* figures,
               bool italian);

private:
    void load();

    int previousVertical_ = 0;
    int previousHorizontal_ = 0;
};

class Help6 : public HelpViewer {
public:
    static constexpr const char* Name = "Help6";
    explicit Help6(forms::Program& program);
};

class Help6EN : public HelpViewer {
public:
    static constexpr const char* Name = "Help6EN";
    explicit Help6EN(forms::Program& program);
};

} // namespace tenacor::designer::input
