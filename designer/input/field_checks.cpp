// The field checks of the input windows, run when a box is left and again by the calculations.
// A value under its limit gets a warning in the language in force, the limit in its place and
// the focus back. Limits are kept in the regional format, but the input boxes are read with a
// point, so a limit written into an input box is written with a point ("110.5", not "110,50",
// which would read 110 and fail the same check again).
#include "field_checks.h"

#include "box_values.h"
#include "common/box_number.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/replacement_note.h"
#include "common/warning_box.h"
#include "designer/catalogue/catalogue.h"
#include "input_window.h"
#include "required_field_names.h"

#include <cmath>

namespace tenacor::designer::input {

using namespace tenacor::forms;

void warnLimitBeyondRange(Program& program, const char* italian, const char* english, std::string_view symbol,
                          std::string_view bound, std::string_view unit, std::string_view text) {
    const int code = common::lingua(program);
    const std::string maximum =
        common::fixedText(largestBoxValue, 0, program.services().numberFormat(), true) + " " +
        std::string(unit);
    const std::string stays = common::shownNumber(text, program.services().numberFormat());
    const std::string shownLimit = std::string(symbol) + " = " + std::string(bound) + " " + std::string(unit);
    common::showWarning(
        program, common::warningText(code, italian, english) + " " +
                     common::warningText(code,
                                         "(" + shownLimit + ": oltre il valore più grande che una casella " +
                                             "accetta, " + maximum + "; la casella resta " + stays + ")",
                                         "(" + shownLimit + ": beyond the largest value a box takes, " +
                                             maximum + "; the box keeps " + stays + ")"));
}

void warnReplaced(Program& program, const char* italian, const char* english, std::string_view symbol,
                  std::string_view bound, std::string_view unit, std::string_view nowHolds) {
    const int code = common::lingua(program);
    common::showWarning(
        program, common::withReplacementNote(common::warningText(code, italian, english),
                                             common::replacementNote(code, symbol, bound, unit, nowHolds,
                                                                     program.services().numberFormat())));
}

bool putLeastValue(Program& program, TextBox& box, double minimum, const char* italian, const char* english,
                   std::string_view symbol, std::string_view bound, std::string_view unit) {
    if (minimum > largestBoxValue) {
        warnLimitBeyondRange(program, italian, english, symbol, bound, unit, box.text());
        box.setFocus();
        return false;
    }
    const std::string replacement = common::boxText(minimum);
    warnReplaced(program, italian, english, symbol, bound, unit, replacement);
    box.setText(replacement);
    box.setFocus();
    return true;
}

bool InputWindow::checkAgainstLimit(TextBox& box, TextBox& bound, const char* symbol, const char* italian,
                                    const char* english) {
    const CheckInProgress guard(checkInProgress_);
    const double value = common::pointValue(box.text());
    if (value < 0) common::showWarning(program(), "Inserire valore positivo", "Enter positive value");
    const auto minimum = common::regionalValue(bound.text(), program().services().numberFormat());
    if (!minimum || value == 0 || value >= std::fabs(*minimum)) return true;
    return putLeastValue(program(), box, std::fabs(*minimum), italian, english, symbol, bound.text(), "mm");
}

void InputWindow::checkFieldRange(TextBox& box) {
    outOfRange_ = beyondLargestValue(box, program().services().numberFormat()) ||
                  (!box.locked() && common::belowNumberRange(box.text()));
}

void InputWindow::controlla_hef() {
    const CheckInProgress guard(checkInProgress_);
    catalogue::controlla_hef(catalogueControls());
}

bool InputWindow::controlla_h() {
    return checkAgainstLimit(h, hmin, "h_min",
                             "Valore spessore elemento strutturale minore del valore minimo",
                             "Member thickness is less than the minimum value");
}

// The four edge distances share c_min and the two spacings s_min: the warning names the box ("c_3")
// as its label shows it, so that the user knows which one now holds the limit.
bool InputWindow::checkSpacing(TextBox& box) {
    const std::string name = requiredFieldName(*this, box);
    return checkAgainstLimit(box, smin, "s_min",
                             ("Valore interasse " + name + " minore del valore minimo").c_str(),
                             ("Spacing " + name + " is less than the minimum value").c_str());
}

bool InputWindow::controlla_s1() {
    return checkSpacing(s1);
}

bool InputWindow::controlla_s2() {
    return checkSpacing(s2);
}

// An edge distance of 0 means no edge on that side: the box is left empty.
bool InputWindow::checkEdge(TextBox& box) {
    const CheckInProgress guard(checkInProgress_);
    const std::string name = requiredFieldName(*this, box);
    const bool usable = checkAgainstLimit(
        box, cmin, "c_min", ("Valore distanza dal bordo " + name + " minore del valore minimo").c_str(),
        ("Edge distance " + name + " is less than the minimum value").c_str());
    if (common::pointValue(box.text()) == 0) box.setText("");
    return usable;
}

bool InputWindow::controlla_c1() {
    return checkEdge(c1);
}
bool InputWindow::controlla_c2() {
    return checkEdge(c2);
}
bool InputWindow::controlla_c3() {
    return checkEdge(c3);
}
bool InputWindow::controlla_c4() {
    return checkEdge(c4);
}

bool InputWindow::rerunFieldChecks() {
    controlla_hef();
    // A check that stops the calculation stops the others too: its box keeps the focus.
    return controlla_s1() && controlla_s2() && controlla_c1() && controlla_c2() && controlla_c3() &&
           controlla_c4() && rerunPlateChecks() && controlla_h();
}

void InputWindow::controlla_alfaM() {
    const CheckInProgress guard(checkInProgress_);
    if (alfaM.text().empty()) return;
    const double value = common::pointValue(alfaM.text());
    if (value >= 1 && value <= 2) return;
    const char* replacement = value < 1 ? "1" : "2";
    warnReplaced(program(), "Il grado di vincolo alfa M deve essere compreso tra 1 e 2",
                 "The degree of restraint alpha M must be between 1 and 2",
                 value < 1 ? "alfa M,min" : "alfa M,max", replacement, "", replacement);
    alfaM.setText(replacement);
    alfaM.setFocus();
}

void InputWindow::askToCompleteFields() {
    program().services().beep();
    messaggio_verifica.setBackColor(colors::yellow);
    const int code = common::lingua(program());
    std::string text =
        code == common::Italian   ? "      Attenzione! È necessario completare tutti i campi richiesti."
        : code == common::English ? "          Caution! It is necessary to complete all required boxes."
                                  : "";
    // The request names the field that stopped the run, where the focus went.
    const Control* field = missingField_ != nullptr ? missingField_ : activeControl();
    missingField_ = nullptr;
    if (!text.empty() && field != nullptr)
        text += common::byLanguage(code, " Primo campo da completare: ", " First box to complete: ") +
                requiredFieldName(*this, *field) + ".";
    messaggio_verifica.setCaption(text);
}

// A design action left at zero is no action: the box is emptied, so that a filled box always
// holds a value.
void InputWindow::svuota_se_nullo(TextBox& box) {
    if (!box.text().empty() && common::pointValue(box.text()) == 0) box.setText("");
}

} // namespace tenacor::designer::input
