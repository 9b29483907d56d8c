// The gate of every verification: each required box holds a number, in a fixed order; the first
// that does not takes the focus and is named in the request to complete the boxes.
#include "common/number_text.h"
#include "muratura.h"

namespace tenacor::masonry::input {

namespace {

// The boxes hold their numbers with a point in every language (the keys turn a comma into one):
// the whole text is read in that form, so ".5" is the 0,5 it shows under an Italian format too.
bool numeric(const forms::TextBox& box) {
    return common::boxValue(box.text()).has_value();
}

} // namespace

std::string Muratura::boxName(const Box& box) const {
    if (&box == &spessore_giunto) return Label76.caption();
    if (const forms::Control* symbol = find("symbol" + box.name())) return symbol->caption();
    return box.name();
}

bool Muratura::controllo_dati_muratura() {
    missingBox = nullptr;
    auto nonzero = [&](const Box& box) { return numeric(box) && common::pointValue(box.text()) != 0; };
    auto fail = [this](Box& box) {
        missingBox = &box;
        box.setFocus();
        return false;
    };
    if (!nonzero(spessore_giunto)) return fail(spessore_giunto);
    if (!nonzero(h)) return fail(h);
    for (Box* s : {&s1, &s2})
        if (!s->locked() && !nonzero(*s)) return fail(*s);
    for (Box* c : {&c1, &c3, &c2, &c4})
        if (!c->text().empty() && !numeric(*c)) return fail(*c);
    if (!dmin.locked() && !nonzero(dmin)) return fail(dmin);
    if (e1.visible() && !nonzero(e1)) return fail(e1);
    if (NSd.text().empty() && VSd1.text().empty() && VSd2.text().empty() && MSd1.text().empty() &&
        MSd2.text().empty() && MSd3.text().empty())
        return fail(NSd);
    for (Box* box : {&NSd, &eN1, &eN2, &MSd1, &MSd2, &VSd1, &VSd2, &eV1, &eV2, &MSd3})
        if (!box->text().empty() && !numeric(*box)) return fail(*box);
    return true;
}

} // namespace tenacor::masonry::input
