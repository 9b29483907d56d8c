#include "rebar/commands/completeness_check.h"

#include "common/box_number.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "rebar/input/box_names.h"

#include <vector>

namespace tenacor::rebar::driver {

using namespace tenacor::forms;

namespace {

// The typed boxes hold their numbers in point form, as their keys write them ("-.5", "12.5"), and
// the calculation reads them so: a box is numeric when its whole text is such a number, under any
// regional format. (The regional reading would take the Italian "-.5" for no number at all.)
struct Tests {
    bool empty(const Control& c) const { return c.text().empty(); }
    bool numeric(const Control& c) const { return common::boxValue(c.text()).has_value(); }
    bool zero(const Control& c) const { return common::pointValue(c.text()) == 0; }
    bool required(const Control& c) const { return numeric(c) && !zero(c); }
    bool atPrompt(const ComboBox& list) const { return list.listIndex() == 0; }
};

// Gives the focus to the box at fault where the user sees it.
bool fault(Control& control) {
    static_cast<input::Riprese1&>(control.form()).focusInView(control);
    return false;
}

} // namespace

bool controlla_dati_riprese(input::Riprese1& w) {
    const Tests t;
    const int type = w.tipo_applicazione();
    if (w.Option7.value()) {
        if (type == 1 || type == 2 || type == 4) {
            if (t.empty(w.NEd) && t.empty(w.VEd) && t.empty(w.MEd)) return fault(w.NEd);
            for (TextBox* action : {&w.NEd, &w.VEd, &w.MEd})
                if (!t.empty(*action) && !t.numeric(*action)) return fault(*action);
        } else if (type == 3) {
            if (t.zero(w.VEd)) return fault(w.VEd);
        } else if (type == 5) {
            for (TextBox* action : {&w.NEd, &w.VEd})
                if (!t.empty(*action) && !t.numeric(*action)) return fault(*action);
            if (t.zero(w.MEd)) {
                common::showWarning(w.program(), "Inserire un momento flettente",
                                    "Enter a value for bending moment");
                return fault(w.MEd);
            }
            if (!t.empty(w.MEd) && !t.numeric(w.MEd)) return fault(w.MEd);
            if (!t.required(w.estensione_sollecitazione)) return fault(w.estensione_sollecitazione);
        }
    }
    if (w.tipo_presa.listIndex() < 0) return fault(w.tipo_presa);
    if (w.prodotto.listIndex() < 0) return fault(w.tipo_presa);
    if (t.atPrompt(w.perforazione) || w.perforazione.listIndex() < 0) return fault(w.perforazione);
    if (w.guida_perforazione.listIndex() < 0) return fault(w.guida_perforazione);
    if (t.atPrompt(w.classe_cls)) return fault(w.classe_cls);
    auto requiredUnlessLocked = [&t](TextBox& box) { return box.locked() || t.required(box); };
    if (!requiredUnlessLocked(w.larghezza_esistente)) return fault(w.larghezza_esistente);
    if (!t.required(w.altezza_esistente)) return fault(w.altezza_esistente);
    for (TextBox* bars : {&w.Ephisup, &w.Essup, &w.Ecsup, &w.Ephiinf, &w.Esinf, &w.Ecinf})
        if (!requiredUnlessLocked(*bars)) return fault(*bars);
    if (!w.Eptrasv.locked() && !t.numeric(w.Eptrasv)) return fault(w.Eptrasv);
    if (!requiredUnlessLocked(w.larghezza_nuova)) return fault(w.larghezza_nuova);
    if (!t.required(w.altezza_nuova)) return fault(w.altezza_nuova);
    if (t.atPrompt(w.allineamento_sezione)) return fault(w.allineamento_sezione);
    if (t.atPrompt(w.aderenzasup)) return fault(w.aderenzasup);
    if (t.atPrompt(w.phisup)) return fault(w.phisup);
    if (!t.required(w.ssup)) return fault(w.ssup);
    if (!t.required(w.csup)) return fault(w.csup);
    if (t.atPrompt(w.aderenzainf)) return fault(w.aderenzainf);
    if (t.atPrompt(w.phiinf)) return fault(w.phiinf);
    if (!t.required(w.sinf)) return fault(w.sinf);
    if (!t.required(w.cinf)) return fault(w.cinf);
    if (!w.ptrasv.locked() && !t.numeric(w.ptrasv)) return fault(w.ptrasv);
    return true;
}

bool computableValues(input::Riprese1& w) {
    std::vector<common::BoxToRead> boxes;
    for (const input::Riprese1::TypedBox& typed : w.typedBoxes())
        boxes.push_back({typed.box, *input::boxName(typed.box->name())});
    // The existing bars' boxes are locked where the application type has none; the advanced
    // options' panels may be closed, and their boxes are read all the same.
    const auto refusal = common::refuseFirstBoxAtFault(w.program(), boxes, input::largestBoxValue);
    return !refusal || fault(*refusal->box);
}

} // namespace tenacor::rebar::driver
