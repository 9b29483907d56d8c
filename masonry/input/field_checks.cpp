// The checks that run when a box of the input window is left, and again before every
// verification and while a project file is applied: signs, the wall against the unit, edge
// distances and spacings against their minima, the joint thickness of a plastered wall.
#include "common/box_number.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "muratura.h"

namespace tenacor::masonry::input {

using common::pointValue;

void Muratura::svuota_se_nullo(Box& box) {
    if (pointValue(box.text()) == 0 && !common::belowNumberRange(box.text())) box.setText("");
}

void Muratura::controlla_e1() {
    // A lever arm cannot lie behind the wall face: the value is refused, not kept.
    if (pointValue(e1.text()) < 0) {
        common::showWarning(program(), "Inserire valore positivo", "Enter positive value");
        e1.setText("");
        e1.setFocus();
    }
}

void Muratura::controlla_NSd() {
    if (number() == 1 && pointValue(NSd.text()) < 0)
        common::showWarning(program(), "Inserire valore positivo dello sforzo normale",
                            "Enter positive value of normal force");
    svuota_se_nullo(NSd);
}

void Muratura::controlla_spessore_giunto() {
    if (parete_intonacata.ticked() && pointValue(spessore_giunto.text()) > 5) {
        plasteredWallWarning(program());
        parete_intonacata.setValue(0);
    }
}

void Muratura::controlla_h() {
    const double value = pointValue(h.text());
    if (value < 0) common::showWarning(program(), "Inserire valore positivo", "Enter positive value");
    if (h.text().empty()) return;
    if (pointValue(bb.text()) > value) {
        const std::string replacement = common::boxText(pointValue(bb.text()));
        replacedNotice(program(), "Spessore supporto minore della dimensione del mattone",
                       "Masonry thickness is less than the brick dimension", "h_min", bb.text(), replacement);
        h.setText(replacement);
        h.setFocus();
    }
}

// The four edge distances share c_min and the two spacings s_min: the warning names the box as the
// designer's do ("c_2"), so that the user knows which one now holds the limit.
std::string Muratura::indexedName(const Box& box) const {
    const std::string name = boxName(box);
    const auto digit = name.find_first_of("0123456789");
    return digit == std::string::npos || digit == 0 ? name : name.substr(0, digit) + "_" + name.substr(digit);
}

void Muratura::checkEdges(Box& c) {
    const double value = pointValue(c.text());
    if (value < 0) common::showWarning(program(), "Inserire valore positivo", "Enter positive value");
    if (!cmin.text().empty() && std::abs(pointValue(cmin.text())) > value && value != 0) {
        const std::string name = indexedName(c);
        replacedNotice(program(), ("Valore distanza dal bordo " + name + " minore del valore minimo").c_str(),
                       ("Edge distance " + name + " is less than the minimum value").c_str(), "c_min",
                       cmin.text(), cmin.text());
        c.setText(cmin.text());
        c.setFocus();
    }
    // No edge on that side: the box stays empty.
    if (pointValue(c.text()) == 0 && !c.text().empty() && !common::belowNumberRange(c.text())) c.setText("");
}

void Muratura::checkSpacings(Box& s) {
    const double value = pointValue(s.text());
    if (value < 0) common::showWarning(program(), "Inserire valore positivo", "Enter positive value");
    if (smin.text().empty()) return;
    if (std::abs(pointValue(smin.text())) > value && value != 0) {
        const std::string name = indexedName(s);
        replacedNotice(program(), ("Valore interasse " + name + " minore del valore minimo").c_str(),
                       ("Spacing " + name + " is less than the minimum value").c_str(), "s_min", smin.text(),
                       smin.text());
        s.setText(smin.text());
        s.setFocus();
    }
}

} // namespace tenacor::masonry::input
