// The parts every detail window of a rod verification is made of: a panel without title bar,
// frames of value rows (the symbol of the quantity drawn by small labels on the left, the value in
// a locked box, the unit on the right), window titles, close buttons and the focus box that only
// takes key presses. Places and sizes in twips.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::results {

// One term of a symbol: its letter (a Greek one in the Symbol font, where "b" shows beta), the
// raised mark (h, g, 0) and the subscript.
struct SymbolTerm {
    const char* letter = nullptr;
    bool greek = false;
    const char* mark = "";
    const char* sub = "";
};

// Names for the labels of a row where other routines change them; the rest are named after the box.
struct SymbolNames {
    const char* letter = nullptr;
    const char* sub = nullptr;
    const char* quotientSub = nullptr; // subscript of the denominator of a quotient
};

struct ValueRow {
    const char* control;
    int top;
    SymbolTerm symbol;
    SymbolTerm denominator{}; // a quotient A / A0 when given
    const char* unit = "";
    SymbolNames names{};
};

struct BoxLook {
    int width = 855, height = 330;
    forms::Color back = forms::colors::buttonFace;
    forms::Font font = forms::fontOf("Times New Roman", 9.75);
};

// A panel of the main window without caption, control box or title bar, its whole designed size
// client area.
void detailPanel(forms::Form& window, int width, int height, forms::Color back);

forms::Frame& detailFrame(forms::Form& window, const char* name, int left, int top, int width, int height,
                          forms::Color back);

// A value row in its frame: the box at `boxLeft`, its symbol ending just before it, its unit after.
forms::TextBox& valueRow(forms::Form& window, forms::Frame& frame, int boxLeft, const ValueRow& row,
                         const BoxLook& look = {});

forms::Label& windowTitle(forms::Form& window, const char* name, int left, int top, const char* caption);

// The small box that only takes the key presses of the window.
forms::TextBox& focusBox(forms::Form& window, const char* name, forms::Control* container, int left, int top);

} // namespace tenacor::designer::results
