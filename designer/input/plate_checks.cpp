// The base-plate checks of the rod window: a plate side must leave room for the holes, that is
// twice the hole diameter, plus the spacings of the anchors that lie across that side.
#include "ancoraggi1.h"
#include "common/number_text.h"
#include "designer/catalogue/catalogue.h"
#include "field_checks.h"

namespace tenacor::designer::input {

namespace {

// How many spacings lie across a plate side, by number of anchors; the side in direction 1 (bfix)
// crosses the columns, the side in direction 2 (hfix) the rows.
struct Crossings {
    const char* number;
    int alongBfix; // spacings s1 across bfix
    int alongHfix; // spacings s2 across hfix
};

constexpr Crossings crossings[] = {
    {"1", 0, 0}, {"2", 1, 0}, {"3", 0, 2}, {"4", 1, 1}, {"6", 1, 2}, {"8", 2, 2},
};

int spacings(const std::string& number, bool alongBfix) {
    for (const Crossings& a : crossings)
        if (number == a.number) return alongBfix ? a.alongBfix : a.alongHfix;
    return 0;
}

} // namespace

bool Ancoraggi1::controlla_bfix() {
    return checkPlateSide(bfix, s1, true);
}

bool Ancoraggi1::controlla_hfix() {
    return checkPlateSide(hfix, s2, false);
}

bool Ancoraggi1::checkPlateSide(forms::TextBox& side, const forms::TextBox& spacing, bool alongBfix) {
    if (side.text().empty()) return true;
    const CheckInProgress guard(checkInProgress_);
    d0 = catalogue::diametro_foro(catalogueControls());
    const int n = spacings(numero_ancoranti.text(), alongBfix);
    const double minimum = 2.0 * d0 + n * common::pointValue(spacing.text()); // mm
    if (common::pointValue(side.text()) >= minimum) return true;
    const std::string bound = common::fixedText(minimum, 2, program().services().numberFormat(), true);
    const char* symbol = alongBfix ? "bfix,min" : "hfix,min";
    const char* italian =
        n == 0 ? "Lato della piastra minore di due volte il diametro del foro"
               : "Lato della piastra minore dell'interasse dei fori più due volte il diametro del foro";
    const char* english = n == 0 ? "Plate side is less than twice the hole diameter"
                                 : "Plate side is less than the hole spacing plus twice the hole diameter";
    return putLeastValue(program(), side, minimum, italian, english, symbol, bound, "mm");
}

} // namespace tenacor::designer::input
