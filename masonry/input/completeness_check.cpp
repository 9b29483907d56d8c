// The gate of every verification: each required box holds a number, in a fixed order; the first
// that does not takes the focus.
#include "common/number_text.h"
#include "muratura.h"

namespace tenacor::masonry::input {

namespace {

bool numerico(const forms::TextBox& box, const services::RegionalFormat& format) {
    return common::regionalValue(box.text(), format).has_value();
}

} // namespace

bool Muratura::controllo_dati_muratura() {
    const auto format = program().services().numberFormat();
    auto nonzero = [&](const Box& box) {
        return numerico(box, format) && common::pointValue(box.text()) != 0;
    };
    auto fallisce = [](Box& box) {
        box.setFocus();
        return false;
    };
    if (!nonzero(spessore_giunto)) return fallisce(spessore_giunto);
    if (!nonzero(h)) return fallisce(h);
    for (Box* s : {&s1, &s2})
        if (!s->locked() && !nonzero(*s)) return fallisce(*s);
    for (Box* c : {&c1, &c3, &c2, &c4})
        if (!c->text().empty() && !numerico(*c, format)) return fallisce(*c);
    if (!dmin.locked() && !nonzero(dmin)) return fallisce(dmin);
    if (e1.visible() && !nonzero(e1)) return fallisce(e1);
    if (NSd.text().empty() && VSd1.text().empty() && VSd2.text().empty() && MSd1.text().empty() &&
        MSd2.text().empty() && MSd3.text().empty())
        return fallisce(NSd);
    for (Box* box : {&NSd, &eN1, &eN2, &MSd1, &MSd2, &VSd1, &VSd2, &eV1, &eV2, &MSd3})
        if (!box->text().empty() && !numerico(*box, format)) return fallisce(*box);
    return true;
}

} // namespace tenacor::masonry::input
