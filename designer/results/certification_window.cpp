#include "certification_window.h"

#include "common/language.h"
#include "common/looks.h"
#include "detail_layout.h"
#include "detail_windows.h"
#include "plan_redraw.h"

#include <cstring>

namespace tenacor::designer::results {

using namespace tenacor::forms;

namespace {

constexpr Color paleBack = common::colore_sola_lettura;

struct Place {
    const char* control;
    int left, top;
    SymbolTerm symbol;
    const char* unit;
};

// Three rows (Top 500, 1100, 1700) of four columns (Left 615, 2640, 4580, 6440), the last one far
// enough left for its unit to stay inside the frame.
const Place places[] = {
    {"Text60", 615, 500, {"t", true, "", "Rk,cr"}, "MPa"},
    {"Text14", 2640, 500, {"M", false, "0", "Rk,s"}, "Nm"},
    {"Text17", 4580, 500, {"s", false, "", "cr,N"}, "mm"},
    {"Text16", 6440, 500, {"c", false, "", "cr,N"}, "mm"},
    {"Text61", 615, 1100, {"t", true, "", "Rk,ucr"}, "MPa"},
    {"Text1", 2640, 1100, {"d", false, "", "0"}, "mm"},
    {"Text62", 4580, 1100, {"s", false, "", "cr,Np"}, "mm"},
    {"Text63", 6440, 1100, {"c", false, "", "cr,Np"}, "mm"},
    {"Text2", 615, 1700, {"t", true, "", "Rk,seis"}, "MPa"},
    {"Text71", 2640, 1700, {"y", true, "", "c"}, ""},
    {"Text25", 4580, 1700, {"s", false, "", "cr,sp"}, "mm"},
    {"Text26", 6440, 1700, {"c", false, "", "cr,sp"}, "mm"},
};

} // namespace

CertificationWindow::CertificationWindow(Program& program, const DetailSet& set)
    : Form(program, set.certification), Frame3(add<Frame>("Frame3", nullptr, 50, 120, 7750, 2295)),
      Command10(add<CommandButton>("Command10", nullptr, 6000, 0, 1789, 465)) {
    move(15, 345, 7845, 2475);
    // Down to the tension and shear panels that "Dettagli" puts under it at 2500.
    detailPanel(*this, 7845, 2500, 0x80000003);
    Frame3.setCaption("Dati Certificazione");
    Frame3.setFont(fontOf("Times New Roman", 12, true));
    Frame3.setBackColor(paleBack);
    Command10.setCaption("Sollecitazioni");
    Command10.setFont(fontOf("Times New Roman", 12, true));
    Command10.setBackColor(0xFFC0C0);
    focusBox(*this, "Text3", &Frame3, 2160, 120);
    Load += [this] {
        const int code = common::lingua(this->program());
        if (code != common::Italian && code != common::English) return;
        Frame3.setCaption(common::byLanguage(code, "Dati Certificazione", "Certification Data"));
        Command10.setCaption(common::byLanguage(code, "Sollecitazioni", "Loads"));
    };
    Command10.Click +=
        [this, &set] { static_cast<LoadsWindow&>(this->program().form(set.loads)).mostra_sollecitazioni(); };
    const base::Family& family = *set.family;
    auto redraw = [this, &family](int, int, double, double) {
        redrawWhenResultsShown(this->program(), family);
    };
    MouseMove += redraw;
    Frame3.MouseMove += redraw;
}

TextBox& CertificationWindow::box(const char* name, int row) {
    Font font = fontOf("Times New Roman", 9.75);
    font.italic = true;
    for (const Place& place : places) {
        if (std::strcmp(place.control, name) != 0) continue;
        BoxLook look;
        look.width = 840; // a grouped value such as 1.500,00 mm shows whole
        look.height = 405;
        look.back = paleBack;
        look.font = font;
        return valueRow(*this, Frame3, place.left, {name, place.top, place.symbol, {}, place.unit}, look);
    }
    TextBox& value = add<TextBox>(name, &Frame3, 2640, 2400 + row * 420, 700, 405);
    value.setLocked(true);
    value.setAlignment(Alignment::Right);
    return value;
}

} // namespace tenacor::designer::results
