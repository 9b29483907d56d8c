// The options of the rebar input window: application type, limit state and load mode, and the
// action boxes and sketch that each of them opens.
#include "common/language.h"
#include "common/number_text.h"
#include "riprese1.h"

namespace tenacor::rebar::input {

using namespace tenacor::forms;

namespace {
constexpr double stripWidth = 1000; // mm, the section of the per-metre mode
} // namespace

void selectOption(OptionButton& option, const std::function<void()>& routine) {
    if (option.value()) {
        routine();
    } else {
        option.setValue(true);
    }
}

int Riprese1::tipo_applicazione() const {
    const OptionButton* types[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
    for (int i = 0; i < 5; ++i)
        if (types[i]->value()) return i + 1;
    return 0;
}

void Riprese1::imposta_applicazione() {
    azzera_risultati_riprese();
    const int type = tipo_applicazione();
    TextBox* existingBars[] = {&Ecsup, &Ephisup, &Essup, &Ephiinf, &Esinf, &Ecinf};
    ComboBox* existingLists[] = {&Eaderenzasup, &Ealfa1inf, &Eaderenzainf, &Ealfa1sup};
    if (type == 1 || type == 2) {
        for (TextBox* box : existingBars)
            openBox(*box);
        for (TextBox* box : {&Ealfa3sup, &Ealfa3inf, &Eptrasv})
            openBox(*box);
        for (ComboBox* list : existingLists)
            list->setEnabled(true);
        for (ComboBox* list : {&alfa4inf, &alfa4sup}) {
            list->setListIndex(0);
            list->setEnabled(false);
        }
    } else if (type >= 3) {
        for (TextBox* box : existingBars) {
            box->setText("");
            lockBox(*box);
        }
        for (ComboBox* list : existingLists) {
            list->setListIndex(0);
            list->setEnabled(false);
        }
        for (TextBox* box : {&Ealfa3sup, &Ealfa3inf}) {
            box->setText("1");
            lockBox(*box);
        }
        for (ComboBox* list : {&alfa4inf, &alfa4sup})
            list->setEnabled(true);
        Eptrasv.setText("0");
        lockBox(Eptrasv);
    }
    selectOption(Option7, [this] { imposta_stato_esercizio(); });
    Option6.setEnabled(true);
    Label9.setEnabled(true);
    showSketch();
}

void Riprese1::showSketch() {
    const int lingua = common::lingua(program());
    const int type = tipo_applicazione();
    if ((lingua != common::Italian && lingua != common::English) || type == 0) return;
    const std::size_t shown = static_cast<std::size_t>(type - 1 + (lingua == common::English ? 5 : 0));
    for (std::size_t i = 0; i < sketches.size(); ++i)
        sketches[i]->setVisible(i == shown);
}

void Riprese1::imposta_stato_esercizio() {
    azzera_risultati_riprese();
    Option8.setEnabled(true);
    Option9.setEnabled(true);
    for (TextBox* action : {&NEd, &VEd, &MEd}) {
        action->setText("");
        openBox(*action);
    }
    angolo_tirante_puntone.setText("22");
    openBox(angolo_tirante_puntone);
    for (TextBox* width : {&larghezza_esistente, &larghezza_nuova}) {
        width->setText("");
        openBox(*width);
    }
    selectOption(Option8, [this] { imposta_carico_per_metro(); });
}

void Riprese1::imposta_stato_ultimo() {
    azzera_risultati_riprese();
    Option8.setEnabled(false);
    Option9.setEnabled(false);
    for (TextBox* action : {&NEd, &VEd, &MEd, &angolo_tirante_puntone}) {
        action->setText("");
        lockBox(*action);
    }
    for (TextBox* width : {&larghezza_esistente, &larghezza_nuova}) {
        width->setText("");
        openBox(*width);
    }
}

void Riprese1::imposta_carico_per_metro() {
    azzera_risultati_riprese();
    Label12.setCaption("kN/m");
    Label14.setCaption("kN/m");
    Label16.setCaption("kNm/m");
    // The strip's width in the regional format ("1.000", "1,000"), which reads back as 1000 under
    // it. Written as code writes a value: no key filter turns the English grouping comma into a
    // point, which would read as one.
    const services::RegionalFormat format = program().services().numberFormat();
    const std::string thousand = common::fixedText(stripWidth, 0, format, true);
    const CodeFills filling(*this);
    for (TextBox* width : {&larghezza_esistente, &larghezza_nuova}) {
        width->setText(thousand);
        lockBox(*width);
    }
    imposta_sollecitazioni();
}

void Riprese1::imposta_carico_per_sezione() {
    azzera_risultati_riprese();
    Label12.setCaption("kN");
    Label14.setCaption("kN");
    Label16.setCaption("kNm");
    for (TextBox* width : {&larghezza_esistente, &larghezza_nuova}) {
        width->setText("");
        openBox(*width);
    }
    imposta_sollecitazioni();
}

void Riprese1::imposta_sollecitazioni() {
    // Which action boxes each application type asks for: NEd, VEd, MEd, angle, extent.
    constexpr bool rows[5][5] = {
        {true, true, true, true, false},   {true, true, true, true, false},
        {false, true, false, true, false}, {true, false, false, false, false},
        {true, true, true, true, true},
    };
    const int type = tipo_applicazione();
    if (type == 0) return;
    TextBox* boxes[] = {&NEd, &VEd, &MEd, &angolo_tirante_puntone, &estensione_sollecitazione};
    for (int i = 0; i < 5; ++i) {
        boxes[i]->setText("");
        if (rows[type - 1][i]) {
            openBox(*boxes[i]);
        } else {
            lockBox(*boxes[i]);
        }
    }
    if (rows[type - 1][3]) angolo_tirante_puntone.setText("22");
}

} // namespace tenacor::rebar::input
