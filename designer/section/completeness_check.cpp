// `controllo_dati`: whether the rod input window holds every input a calculation needs. At the
// first input missing or unusable, in the fixed order below, the focus goes there and the answer
// is no; the callers show the caution text.
#include "common/number_text.h"
#include "designer/input/ancoraggi1.h"
#include "verification_window.h"

#include <functional>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// Position 0 is the heading item, which means nothing chosen; a list with no selection passes.
bool non_scelta(const ComboBox& list) {
    return list.listIndex() == 0;
}

} // namespace

bool Ancoraggi3::controllo_dati() {
    auto& in = program().form<input::Ancoraggi1>();
    // A box counts as a number only when its whole text reads as the number the calculation will
    // take from it, point decimal and no grouping: "12,5" would be read as 12, so it is refused
    // under any regional format rather than verified with the wrong value.
    const services::RegionalFormat lettura_punto{'.', '\0'};
    auto numerico = [&lettura_punto](const TextBox& box) {
        return common::regionalValue(box.text(), lettura_punto).has_value();
    };
    auto zero = [](const TextBox& box) { return common::pointValue(box.text()) == 0; };
    auto vuota = [](const TextBox& box) { return box.text().empty(); };
    auto numero_o_vuota = [&](const TextBox& box) { return vuota(box) || numerico(box); };
    auto valore_pieno = [&](const TextBox& box) { return numerico(box) && !zero(box); };

    struct ResetStep {
        std::function<bool()> manca;
        Control* fuoco;
    };
    const ResetStep passi[] = {
        {[&] {
             return in.verifica_sismica.value() == 1 && !in.categoria_C1.value() && !in.categoria_C2.value();
         },
         &in.categoria_C1},
        {[&] { return non_scelta(in.condizione_cls); }, &in.condizione_cls},
        {[&] { return non_scelta(in.classe_cls); }, &in.classe_cls},
        {[&] { return non_scelta(in.armatura_supporto); }, &in.armatura_supporto},
        {[&] { return in.armatura_bordo.enabled() && non_scelta(in.armatura_bordo); }, &in.armatura_bordo},
        {[&] { return non_scelta(in.perforazione); }, &in.perforazione},
        {[&] { return non_scelta(in.prodotto); }, &in.prodotto},
        {[&] { return in.campo_temperatura.visible() && non_scelta(in.campo_temperatura); },
         &in.campo_temperatura},
        {[&] { return in.condizione_foro.visible() && non_scelta(in.condizione_foro); }, &in.condizione_foro},
        {[&] { return non_scelta(in.d); }, &in.d},
        {[&] { return non_scelta(in.classe_acciaio); }, &in.classe_acciaio},
        {[&] { return in.numero_ancoranti.text().empty(); }, &in.numero_ancoranti},
        {[&] { return !numerico(in.hef); }, &in.hef},
        {[&] { return zero(in.hef); }, &in.hef},
        {[&] { return !numero_o_vuota(in.c1); }, &in.c1},
        {[&] { return !numero_o_vuota(in.c2); }, &in.c2},
        {[&] { return !numero_o_vuota(in.c3); }, &in.c3},
        {[&] { return !numero_o_vuota(in.c4); }, &in.c4},
        {[&] { return !in.s1.locked() && !valore_pieno(in.s1); }, &in.s1},
        {[&] { return !in.s2.locked() && !valore_pieno(in.s2); }, &in.s2},
        {[&] { return !valore_pieno(in.bfix); }, &in.bfix},
        {[&] { return !valore_pieno(in.hfix); }, &in.hfix},
        {[&] { return !valore_pieno(in.tfix); }, &in.tfix},
        {[&] { return !valore_pieno(in.h); }, &in.h},
        {[&] { return in.braccio_leva.text().empty(); }, &in.braccio_leva},
        {[&] { return in.e1.visible() && !valore_pieno(in.e1); }, &in.e1},
        {[&] { return in.alfaM.visible() && !valore_pieno(in.alfaM); }, &in.alfaM},
        // At least one force or moment; eccentricities alone carry nothing.
        {[&] {
             return vuota(in.NSd) && vuota(in.VSd1) && vuota(in.VSd2) && vuota(in.MSd1) && vuota(in.MSd2) &&
                    vuota(in.MSd3);
         },
         &in.NSd},
        {[&] { return !numero_o_vuota(in.NSd); }, &in.NSd},
        {[&] { return !numero_o_vuota(in.eN1); }, &in.eN1},
        {[&] { return !numero_o_vuota(in.eN2); }, &in.eN2},
        {[&] { return !numero_o_vuota(in.MSd1); }, &in.MSd1},
        {[&] { return !numero_o_vuota(in.MSd2); }, &in.MSd2},
        {[&] { return !numero_o_vuota(in.VSd1); }, &in.VSd1},
        {[&] { return !numero_o_vuota(in.VSd2); }, &in.VSd2},
        {[&] { return !numero_o_vuota(in.eV1); }, &in.eV1},
        {[&] { return !numero_o_vuota(in.eV2); }, &in.eV2},
        {[&] { return !numero_o_vuota(in.MSd3); }, &in.MSd3},
    };
    for (const ResetStep& passo : passi) {
        if (!passo.manca()) continue;
        // A field that cannot take the focus (its window hidden) still stops the run.
        passo.fuoco->setFocus();
        return false;
    }
    return true;
}

} // namespace tenacor::designer::section
