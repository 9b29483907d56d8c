// The masonry unit, its position in the wall and the rod diameter: the unit's strength, density
// and dimensions, the wall thickness, and the installation limits h_ef, s_min and c_min.
#include "common/number_text.h"
#include "muratura.h"

namespace tenacor::masonry::input {

namespace {

// Installation limits by diameter: solid brick, then the other units [mm].
struct RigaLimiti {
    int d;
    PlacementLimits pieno;
    PlacementLimits altri;
};
constexpr RigaLimiti righe_limiti[] = {
    {8, {80, 50, 50}, {85, 100, 100}},
    {10, {85, 50, 50}, {85, 100, 100}},
    {12, {95, 50, 50}, {85, 120, 120}},
};

// The shortest text of a unit value: 73, 18.3.
std::string testo_breve(double value) {
    return common::pointText(value);
}

} // namespace

const PlacementLimits* limiti_posa_muratura(int d, bool mattone_pieno) {
    for (const RigaLimiti& r : righe_limiti)
        if (r.d == d) return mattone_pieno ? &r.pieno : &r.altri;
    return nullptr;
}

int Muratura::diametro() const {
    return static_cast<int>(common::pointValue(d.text()));
}

void Muratura::applyLimits() {
    const PlacementLimits* limiti = limiti_posa_muratura(diametro(), tipo_elemento.listIndex() == 0);
    if (limiti == nullptr) return;
    hef.setText(std::to_string(limiti->hef));
    smin.setText(std::to_string(limiti->smin));
    cmin.setText(std::to_string(limiti->cmin));
}

void Muratura::aggiorna_diametro() {
    applyLimits();
    scelta_modificata();
}

void Muratura::aggiorna_unita_muratura() {
    applyLimits();
    const int scelta = tipo_elemento.listIndex();
    if (scelta >= 0 && scelta < static_cast<int>(elementi_muratura().size())) {
        const ElementoMuratura& e = elementi_muratura()[static_cast<std::size_t>(scelta)];
        fb.setText(testo_breve(e.fb));
        rhom.setText(testo_breve(e.rhom));
        if (e.posa_di_testa) {
            tessitura.setEnabled(true);
        } else {
            // Units without header position lie as stretchers; the position rule runs this
            // rule again, which then finds the position unchanged.
            if (tessitura.listIndex() != 0) tessitura.setListIndex(0);
            tessitura.setEnabled(false);
        }
        const bool di_testa = e.posa_di_testa && tessitura.listIndex() == 1;
        bb.setText(std::to_string(di_testa ? e.l : e.b));
        lb.setText(std::to_string(di_testa ? e.b : e.l));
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
