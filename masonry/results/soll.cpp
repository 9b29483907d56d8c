// The masonry loads window: the tension and shear load of each anchor beside the scheme that
// numbers them.
#include "soll.h"

#include "common/looks.h"
#include "common/number_text.h"
#include "result_window_looks.h"
#include "results_windows.h"

#include <algorithm>
#include <cmath>

namespace tenacor::masonry::results {

using namespace tenacor::forms;

namespace {
constexpr int significantDigits = 10;
constexpr int mostDecimals = 10;
} // namespace

// Zero is turned away first because its logarithm is minus infinity, which has no valid conversion
// to int; infinities and NaN go the same way to generalText. Otherwise the place of the first
// digit sets the decimals: 12.345 has it at 1, so 10 - 1 - 1 = 8 decimals, while 2.5e-8 has it at
// -8 and its 17 is cut to 10. The lower clamp keeps large forces from asking for negative
// decimals.
std::string forceText(double kN, const services::RegionalFormat& format) {
    if (kN == 0 || !std::isfinite(kN)) return common::generalText(kN, format);
    const int firstDigit = static_cast<int>(std::floor(std::log10(std::fabs(kN))));
    const int decimals = std::clamp(significantDigits - 1 - firstDigit, 0, mostDecimals);
    return common::fixedTextTrimmed(kN, decimals, format);
}

Soll::Soll(Program& program) : Form(program, Name) {
    // Boxes wide enough for the longest force text, "-1234567,125" or "0,0000000001".
    baseDetailWindow(*this, 8700, 3210);
    // Box names in anchor order 1 to 4, not in number order. NSdanc and VSdanc repeat both lists,
    // so a change here must be made there too.
    const char* stresses[] = {"Text14", "Text1", "Text4", "Text2"};
    const char* shears[] = {"Text17", "Text62", "Text6", "Text5"};
    for (int i = 0; i < 4; ++i) {
        const int top = 495 + 600 * i - 240;
        const std::string n = std::to_string(i + 1);
        label(*this, "symbolN" + n, &Frame3, 120, top + 40, 500, 300, "N" + n, times12);
        TextBox& N = add<TextBox>(stresses[i], &Frame3, 600, top, 1700, 375);
        resultStyle(N, true);
        // Must follow resultStyle, which paints the box in the neutral colour.
        N.setBackColor(colors::white);
        label(*this, "unitN" + n, &Frame3, 2350, top + 40, 400, 300, "kN", times10);
        label(*this, "symbolV" + n, &Frame3, 2800, top + 40, 500, 300, "V" + n, times12);
        TextBox& V = add<TextBox>(shears[i], &Frame3, 3280, top, 1700, 375);
        resultStyle(V, true);
        V.setBackColor(colors::white);
        label(*this, "unitV" + n, &Frame3, 5030, top + 40, 400, 300, "kN", times10);
    }
    // The schemes of one, two and four anchors, numbered as the loads are.
    const char* schemes[][2] = {{"OLE1", "schema_1.png"}, {"OLE2", "schema_2.png"}, {"OLE3", "schema_4.png"}};
    for (const auto& s : schemes) {
        // All three images take the same rectangle; chooseScheme makes one visible and hides the
        // others.
        Image& image = add<Image>(s[0], &Frame3, 5400, 180, 3015, 2535);
        image.setPicture(std::string("immagini/muratura/") + s[1]);
        image.setStretch(true);
    }
    frames(*this, {&Frame3});
    // These Italian captions stay when the program's language is neither Italian nor English,
    // since textsByLanguage then changes nothing.
    Frame3.setCaption("Sollecitazioni");
    Command1.setCaption("Esci");
    button(Command1);
    Load += [this] {
        textsByLanguage(*this, {{"Frame3", "Sollecitazioni", "Loads"}, {"Command1", "Esci", "Exit"}});
        resultEvents(this->program()).loadsWindowShown(*this);
    };
    Command1.Click += [this] { hide(); };
    // With false, the redraw gets nullptr for the corners and leaves the results window's own
    // untouched.
    redrawOnMove(*this, {&Frame3}, false);
}

// The anchor number must be 1 to 4, as it indexes the names unchecked.
TextBox& Soll::NSdanc(int anchor) const {
    static constexpr const char* names[] = {"Text14", "Text1", "Text4", "Text2"};
    return control<TextBox>(names[anchor - 1]);
}

TextBox& Soll::VSdanc(int anchor) const {
    static constexpr const char* names[] = {"Text17", "Text62", "Text6", "Text5"};
    return control<TextBox>(names[anchor - 1]);
}

void Soll::chooseScheme(int n) {
    const char* shown = n == 1 ? "OLE1" : n == 2 ? "OLE2" : n == 4 ? "OLE3" : nullptr;
    if (shown == nullptr) return;
    // The names are compared as strings, because comparing the pointers would compare addresses.
    for (const char* name : {"OLE1", "OLE2", "OLE3"})
        control(name).setVisible(std::string(name) == shown);
}

} // namespace tenacor::masonry::results
