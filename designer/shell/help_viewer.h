// The help on the lever arm: a formatted page shown in its own window, with scroll bars that
// appear only when the screen is too small for the page. One window per language.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::shell {

class HelpViewer : public forms::Form {
public:
    forms::Document& OLE1 = add<forms::Document>("OLE1");
    forms::Image& Image1 = add<forms::Image>("Image1", nullptr, 120, 9840, 10815, 3015);
    forms::ScrollBar& VScroll1 = add<forms::ScrollBar>("VScroll1", nullptr, 10680, 0, 255, 12990);
    forms::ScrollBar& HScroll1 = add<forms::ScrollBar>("HScroll1", nullptr, 0, 12960, 10695, 255);

    void scorri_verticale();
    void scorri_orizzontale();

protected:
    HelpViewer(forms::Program& program, std::string name, int documentLeft, int documentTop,
               const char* text);

private:
    void carica();

    static constexpr int altezza_pagina = 13500; // twips of the scrolled content
    static constexpr int larghezza_pagina = 11000;
    int verticale_precedente_ = 0;
    int orizzontale_precedente_ = 0;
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

} // namespace tenacor::designer::shell
