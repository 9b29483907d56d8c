// `controllo_dati`: whether the rod input window holds every input a calculation needs. At the
// first input missing or unusable, in the fixed order below, the focus goes there and the answer
// is no; the callers show the caution text for a missing one. A value the calculation cannot take
// is named with its limit instead, and keeps its text.
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/input/ancoraggi1.h"
#include "designer/input/box_values.h"
#include "verification_window.h"

#include <functional>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// Position 0 is the heading item, which means nothing chosen; a list with no selection passes.
bool notChosen(const ComboBox& list) {
    return list.listIndex() == 0;
}

} // namespace

Ancoraggi3::InputCheck Ancoraggi3::checkInputs() {
    Program& p = program();
    auto& in = p.form<input::Ancoraggi1>();
    // A box counts as a number only when its whole text reads as the number the calculation will
    // take from it: a typed box by its point text ("12,5" would be read as 12, so it is refused
    // under any regional format rather than verified with the wrong value), a box the program
    // wrote by the regional reading (the fixed depth "125,00" of the polyester product under an
    // Italian format). A number beyond what the calculation can carry is no usable input either.
    // First every typed box as a whole: a text that is no number, a number beyond what the
    // calculation carries or below its box's least value (a negative lever arm would make the
    // steel shear resistance grow), a text that reads like thousands; each is named in a message.
    if (input::refuseUnusableBox(in)) return InputCheck::refused;
    const auto format = p.services().numberFormat();
    auto valueOf = [&format](const TextBox& box) { return input::boxValue(box, format); };
    auto withinRange = [&](const TextBox& box) {
        return input::withinLargestValue(valueOf(box)).has_value();
    };
    auto numeric = [&](const TextBox& box) { return withinRange(box); };
    auto zero = [&](const TextBox& box) { return valueOf(box).value_or(0) == 0; };
    auto empty = [](const TextBox& box) { return box.text().empty(); };
    auto numberOrEmpty = [&](const TextBox& box) { return empty(box) || numeric(box); };
    auto fullValue = [&](const TextBox& box) { return numeric(box) && !zero(box); };
    // A side that shows as 0,00, or a negative one, leaves the plate without area.
    auto plateSide = [&](const TextBox& box) {
        return fullValue(box) && *valueOf(box) >= input::smallestPlateSide;
    };

    struct ResetStep {
        std::function<bool()> isMissing;
        Control* focus;
    };
    const ResetStep steps[] = {
        {[&] {
             return in.verifica_sismica.value() == 1 && !in.categoria_C1.value() && !in.categoria_C2.value();
         },
         &in.categoria_C1},
        {[&] { return notChosen(in.condizione_cls); }, &in.condizione_cls},
        {[&] { return notChosen(in.classe_cls); }, &in.classe_cls},
        {[&] { return notChosen(in.armatura_supporto); }, &in.armatura_supporto},
        {[&] { return in.armatura_bordo.enabled() && notChosen(in.armatura_bordo); }, &in.armatura_bordo},
        {[&] { return notChosen(in.perforazione); }, &in.perforazione},
        {[&] { return notChosen(in.prodotto); }, &in.prodotto},
        {[&] { return in.campo_temperatura.visible() && notChosen(in.campo_temperatura); },
         &in.campo_temperatura},
        {[&] { return in.condizione_foro.visible() && notChosen(in.condizione_foro); }, &in.condizione_foro},
        {[&] { return notChosen(in.d); }, &in.d},
        {[&] { return notChosen(in.classe_acciaio); }, &in.classe_acciaio},
        {[&] { return in.numero_ancoranti.text().empty(); }, &in.numero_ancoranti},
        {[&] { return !numeric(in.hef); }, &in.hef},
        {[&] { return zero(in.hef); }, &in.hef},
        {[&] { return !numberOrEmpty(in.c1); }, &in.c1},
        {[&] { return !numberOrEmpty(in.c2); }, &in.c2},
        {[&] { return !numberOrEmpty(in.c3); }, &in.c3},
        {[&] { return !numberOrEmpty(in.c4); }, &in.c4},
        {[&] { return !in.s1.locked() && !fullValue(in.s1); }, &in.s1},
        {[&] { return !in.s2.locked() && !fullValue(in.s2); }, &in.s2},
        {[&] { return !fullValue(in.bfix); }, &in.bfix},
        {[&] { return !fullValue(in.hfix); }, &in.hfix},
        {[&] { return !plateSide(in.bfix); }, &in.bfix},
        {[&] { return !plateSide(in.hfix); }, &in.hfix},
        {[&] { return !fullValue(in.tfix); }, &in.tfix},
        {[&] { return !fullValue(in.h); }, &in.h},
        {[&] { return in.braccio_leva.text().empty(); }, &in.braccio_leva},
        {[&] { return in.e1.visible() && !fullValue(in.e1); }, &in.e1},
        {[&] { return in.alfaM.visible() && !fullValue(in.alfaM); }, &in.alfaM},
        // At least one force or moment; eccentricities alone carry nothing.
        {[&] {
             return empty(in.NSd) && empty(in.VSd1) && empty(in.VSd2) && empty(in.MSd1) && empty(in.MSd2) &&
                    empty(in.MSd3);
         },
         &in.NSd},
        {[&] { return !numberOrEmpty(in.NSd); }, &in.NSd},
        {[&] { return !numberOrEmpty(in.eN1); }, &in.eN1},
        {[&] { return !numberOrEmpty(in.eN2); }, &in.eN2},
        {[&] { return !numberOrEmpty(in.MSd1); }, &in.MSd1},
        {[&] { return !numberOrEmpty(in.MSd2); }, &in.MSd2},
        {[&] { return !numberOrEmpty(in.VSd1); }, &in.VSd1},
        {[&] { return !numberOrEmpty(in.VSd2); }, &in.VSd2},
        {[&] { return !numberOrEmpty(in.eV1); }, &in.eV1},
        {[&] { return !numberOrEmpty(in.eV2); }, &in.eV2},
        {[&] { return !numberOrEmpty(in.MSd3); }, &in.MSd3},
    };
    for (const ResetStep& step : steps) {
        if (!step.isMissing()) continue;
        // A number the calculation cannot take is named with its limit; missing input has the
        // caution text, which names the field. A field that cannot take the focus (its window
        // hidden) still stops the run.
        step.focus->setFocus();
        if (const auto* box = dynamic_cast<const TextBox*>(step.focus); box != nullptr) {
            if (input::refuseBeyondLargestValue(p, *box, format)) return InputCheck::refused;
            if ((box == &in.bfix || box == &in.hfix) && valueOf(*box) && !plateSide(*box)) {
                common::showWarning(p, input::plateSideText(p, box->name(), box->text()));
                return InputCheck::refused;
            }
        }
        in.setMissingField(*step.focus);
        return InputCheck::missing;
    }
    return InputCheck::complete;
}

} // namespace tenacor::designer::section
