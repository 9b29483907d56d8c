// The masonry unit, its position in the wall and the rod diameter: the unit's strength, density
// and dimensions, the wall thickness, and the installation limits h_ef, s_min and c_min.
#include "common/number_text.h"
#include "muratura.h"

namespace tenacor::masonry::input {

namespace {

// Installation limits by diameter: solid brick, then the other units [mm].
struct LimitsRow {
    int d;
    PlacementLimits solid;
    PlacementLimits others;
};
constexpr LimitsRow limitRows[] = {
    {8, {80, 50, 50}, {85, 100, 100}},
    {10, {85, 50, 50}, {85, 100, 100}},
    {12, {95, 50, 50}, {85, 120, 120}},
};

// The shortest text of a unit value: 73, 18.3.
std::string shortText(double value) {
    return common::pointText(value);
}

} // namespace

const PlacementLimits* limiti_posa_muratura(int d, bool solidBrick) {
    for (const LimitsRow& r : limitRows)
        if (r.d == d) return solidBrick ? &r.solid : &r.others;
    return nullptr;
}

int Muratura::diameter() const {
    return static_cast<int>(common::pointValue(d.text()));
}

void Muratura::applyLimits() {
    const PlacementLimits* limits = limiti_posa_muratura(diameter(), tipo_elemento.listIndex() == 0);
    if (limits == nullptr) return;
    hef.setText(std::to_string(limits->hef));
    smin.setText(std::to_string(limits->smin));
    cmin.setText(std::to_string(limits->cmin));
}

void Muratura::aggiorna_diametro() {
    applyLimits();
    scelta_modificata();
}

void Muratura::aggiorna_unita_muratura() {
    applyLimits();
    const int choice = tipo_elemento.listIndex();
    if (choice >= 0 && choice < static_cast<int>(elementi_muratura().size())) {
        const MasonryUnit& e = elementi_muratura()[static_cast<std::size_t>(choice)];
        fb.setText(shortText(e.fb));
        rhom.setText(shortText(e.rhom));
        if (e.headOnInstallation) {
            tessitura.setEnabled(true);
        } else {
            // Units without header position lie as stretchers; the position rule runs this
            // rule again, which then finds the position unchanged.
            if (tessitura.listIndex() != 0) tessitura.setListIndex(0);
            tessitura.setEnabled(false);
        }
        const bool headOn = e.headOnInstallation && tessitura.listIndex() == 1;
        bb.setText(std::to_string(headOn ? e.l : e.b));
        lb.setText(std::to_string(headOn ? e.b : e.l));
        hb.setText(std::to_string(e.h));
        h.setText(bb.text());
    }
    hideDetailWindows();
    dato_modificato();
}

void Muratura::aggiorna_tessitura() {
    aggiorna_unita_muratura();
    scelta_modificata();
}

} // namespace tenacor::masonry::input
