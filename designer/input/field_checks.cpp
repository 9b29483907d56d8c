// The field checks of the input windows, run when a box is left and again by the calculations.
// A value under its limit gets a warning in the language in force, the limit in its place and
// the focus back. Limits are kept in the regional format, but the input boxes are read with a
// point, so a limit written into an input box is written with a point ("110.5", not "110,50",
// which would read 110 and fail the same check again).
#include "field_checks.h"

#include "common/language.h"
#include "common/number_text.h"
#include "designer/catalogue/catalogue.h"
#include "input_window.h"

#include <cmath>

namespace tenacor::designer::input {

using namespace tenacor::forms;

void avviso(Program& program, const char* italiano, const char* inglese) {
    const int code = common::lingua(program);
    // With a language code other than the two the warning has no text; the correction still holds.
    if (code != common::Italian && code != common::English) return;
    services::MessageRequest request;
    request.text = common::byLanguage(code, italiano, inglese);
    request.title = common::byLanguage(code, "Attenzione", "Caution");
    request.icon = services::MessageIcon::Exclamation;
    program.services().messageBox(request);
}

void FinestraInput::controlla_limite(TextBox& box, TextBox& limite, const char* italiano,
                                     const char* inglese) {
    const InCorso guard(controllo_in_corso_);
    const double valore = common::pointValue(box.text());
    if (valore < 0) avviso(program(), "Inserire valore positivo", "Enter positive value");
    const auto minimo = common::regionalValue(limite.text(), program().services().numberFormat());
    if (!minimo || valore == 0 || valore >= std::fabs(*minimo)) return;
    avviso(program(), italiano, inglese);
    box.setText(common::pointText(std::fabs(*minimo)));
    box.setFocus();
}

void FinestraInput::controlla_hef() {
    const InCorso guard(controllo_in_corso_);
    catalogue::controlla_hef(catalogueControls());
}

void FinestraInput::controlla_h() {
    controlla_limite(h, hmin, "Valore spessore elemento strutturale minore del valore minimo",
                     "Member thickness is less then minimum value");
}

void FinestraInput::controlla_s1() {
    controlla_limite(s1, smin, "Valore interasse minore del valore minimo",
                     "Spacing is less then minimim value");
}

void FinestraInput::controlla_s2() {
    controlla_limite(s2, smin, "Valore interasse minore del valore minimo",
                     "Spacing is less then minimim value");
}

namespace {
constexpr const char* bordo_it = "Valore distanza dal bordo minore del valore minimo";
constexpr const char* bordo_en = "Edge distance is less then minimim value";
} // namespace

// An edge distance of 0 means no edge on that side: the box is left empty.
void FinestraInput::controlla_bordo(TextBox& box) {
    const InCorso guard(controllo_in_corso_);
    controlla_limite(box, cmin, bordo_it, bordo_en);
    if (common::pointValue(box.text()) == 0) box.setText("");
}

void FinestraInput::controlla_c1() {
    controlla_bordo(c1);
}
void FinestraInput::controlla_c2() {
    controlla_bordo(c2);
}
void FinestraInput::controlla_c3() {
    controlla_bordo(c3);
}
void FinestraInput::controlla_c4() {
    controlla_bordo(c4);
}

void FinestraInput::controlla_alfaM() {
    const InCorso guard(controllo_in_corso_);
    if (alfaM.text().empty()) return;
    const double valore = common::pointValue(alfaM.text());
    if (valore >= 1 && valore <= 2) return;
    avviso(program(), "Il grado di vincolo alfa M deve essere compreso tra 1 e 2",
           "The degree of restraint alpha M must be between 1 and 2");
    alfaM.setText(valore < 1 ? "1" : "2");
    alfaM.setFocus();
}

// A design action left at zero is no action: the box is emptied, so that a filled box always
// holds a value.
void FinestraInput::svuota_se_nullo(TextBox& box) {
    if (!box.text().empty() && common::pointValue(box.text()) == 0) box.setText("");
}

} // namespace tenacor::designer::input
