// The rebar input window in the user's language and its starting values when it loads.
#include "common/language.h"
#include "input_texts.h"
#include "product_diameters.h"
#include "riprese1.h"

namespace tenacor::rebar::input {

using namespace tenacor::forms;

void Riprese1::setCaptions(int lingua) {
    if (lingua != common::Italian && lingua != common::English) return;
    for (const Caption& c : captions())
        control(c.control).setCaption(inLanguage(c, lingua));
    for (const FixedList& list : fixedLists()) {
        auto& combo = control<ComboBox>(list.control);
        combo.clear();
        for (const Caption& item : list.items)
            combo.addItem(inLanguage(item, lingua));
    }
    fillDiameters(diametersRX720);
}

void Riprese1::setUpOnLoad() {
    const int lingua = common::lingua(program());
    const CodeFills filling(*this);
    for (Control* c : controls())
        if (c->kind() == ControlKind::TextBox) c->setAlignment(Alignment::Right);
    setCaptions(lingua);
    for (ComboBox* list : {&aderenzasup, &tipo_presa, &classe_cls, &phisup, &perforazione,
                           &guida_perforazione, &phiinf, &aderenzainf, &Eaderenzasup, &Eaderenzainf,
                           &Ealfa1inf, &Ealfa1sup, &alfa4inf, &allineamento_sezione, &alfa4sup})
        list->setListIndex(0);
    for (TextBox* alpha : {&Ealfa3sup, &alfa3sup, &alfa3inf, &Ealfa3inf})
        alpha->setText("1");
    ptrasv.setText("0");
    Eptrasv.setText("0");
    selectOption(Option1, [this] { imposta_applicazione(); });
    Option7.setValue(true);
    angolo_tirante_puntone.setText("22");
}

} // namespace tenacor::rebar::input
