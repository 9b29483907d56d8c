// What the user's actions on the input windows set off: the key filter of the typed boxes, the
// field checks when a box is left, the list routines, help and details. The results connect the
// plan redraw when the pointer passes over the window.
#include "box_values.h"
#include "common/language.h"
#include "common/number_entry.h"
#include "designer/catalogue/catalogue.h"
#include "designer/catalogue/waiting_lists.h"
#include "designer/input/kernel/key_filter.h"
#include "field_checks.h"
#include "input_window.h"

namespace tenacor::designer::input {

using namespace tenacor::forms;

// Typed boxes: only numbers can be typed, a separator going in as the decimal point where it cannot
// make another number (number_entry.h); a text that arrives at once (a paste, a cut, a drop) is
// taken only if the filter would have let all of it through; then the results go.
void InputWindow::connectTypedBoxes() {
    for (TextBox* box : typedBoxes()) {
        box->Change += [this, box] { textChanged(*box); };
        box->KeyDown += [this](KeyEvent&) { keyFiltered_ = false; };
        box->KeyPress += [this, box](int& key) {
            if (key == ',' || key == '.')
                key = common::typedSeparator(program(), boxName(box->name()), key, box->text(),
                                             box->selStart(), box->selLength());
            key = filtro_numerico(key, box->text(), box->selStart(), box->selLength());
            keyFiltered_ = key != 0;
        };
        box->KeyUp += [this](KeyEvent&) { keyFiltered_ = false; };
        // A pasted text is taken only as the keys would have taken it in full: "1e3" is no 13.
        box->setWholeTextRule(common::wholeNumberRule(
            program(), boxName(box->name()), [](std::string_view text) { return typedInFull(text); }));
    }
}

// Checks when a box is left: first the range every box shares, then the box's own.
void InputWindow::connectFieldChecks() {
    for (TextBox* box : typedBoxes())
        box->LostFocus += [this, box] {
            outOfRange_ = false;
            if (!checkInProgress_) checkFieldRange(*box);
        };
    hef.LostFocus += [this] { runCheck([this] { controlla_hef(); }); };
    h.LostFocus += [this] { runCheck([this] { controlla_h(); }); };
    s1.LostFocus += [this] { runCheck([this] { controlla_s1(); }); };
    s2.LostFocus += [this] { runCheck([this] { controlla_s2(); }); };
    c1.LostFocus += [this] { runCheck([this] { controlla_c1(); }); };
    c2.LostFocus += [this] { runCheck([this] { controlla_c2(); }); };
    c3.LostFocus += [this] { runCheck([this] { controlla_c3(); }); };
    c4.LostFocus += [this] { runCheck([this] { controlla_c4(); }); };
    alfaM.LostFocus += [this] { runCheck([this] { controlla_alfaM(); }); };
    for (TextBox* action : {&NSd, &eN1, &eN2, &MSd1, &MSd2, &MSd3, &VSd1, &VSd2, &eV1, &eV2})
        action->LostFocus += [this, action] { runCheck([this, action] { svuota_se_nullo(*action); }); };
}

// Lists and choices: each runs the rule of its list, clears the results and hides the details.
void InputWindow::connectLists() {
    connectList(condizione_cls, catalogue::elenco_prodotti);
    connectList(perforazione, catalogue::elenco_prodotti_perforazione);
    connectList(classe_cls, catalogue::imposta_classe_cls);
    connectList(prodotto, catalogue::elenco_temperature_acciaio);
    connectList(condizione_foro, catalogue::elenco_diametri);
    connectList(classe_acciaio, family_.rods() ? catalogue::elenco_diametri : nullptr);
    connectList(d, catalogue::aggiorna_parametri_posa);
    connectList(armatura_supporto, nullptr);
    connectList(armatura_bordo, nullptr);
    connectList(campo_temperatura, nullptr);
    numero_ancoranti.Click += [this] { anchorCountChosen(); };
    braccio_leva.Click += [this] { leverArmChosen(); };

    verifica_sismica.Click += [this] { aggiorna_verifica_sismica(); };
    // The categories refill the products of a seismic design; without the seismic tick they are
    // hidden and a category that a project file restores is only remembered.
    categoria_C1.Click += [this] {
        if (verifica_sismica.value() == 1) chooseCategoryC1();
    };
    categoria_C2.Click += [this] {
        if (verifica_sismica.value() == 1) chooseCategoryC2();
    };
    for (CheckBox* box : {&armatura_fessurazione, &riempimento_fori})
        box->Click += [this] {
            azzera_risultati();
            nascondi_dettagli();
        };
}

void InputWindow::connectHelpAndDetails() {
    // Every help icon shows its page in the language in force (none for another language code):
    // the seismic categories, the hole filling, the temperature ranges and hole conditions, the lever
    // arm and its values e1 and alpha_M.
    const std::pair<Image*, const char*> pages[] = {{&aiuto1, "Help1"},
                                                    {&aiuto15, "Help18"},
                                                    {&aiuto13, "Help13"},
                                                    {&aiuto6, "Help6"},
                                                    {&Aiuto7, "Help7"}};
    for (const auto& [icon, page] : pages)
        icon->Click += [this, page = page] {
            const int code = common::lingua(program());
            if (code == common::Italian) program().form(page).show();
            if (code == common::English) program().form(std::string(page) + "EN").show();
        };
    // A click anywhere on the window puts the detail windows away; lists and check boxes do it in
    // their own routines.
    Click += [this] { nascondi_dettagli(); };
    for (Control* c : controls()) {
        const ControlKind kind = c->kind();
        if (kind == ControlKind::Label || kind == ControlKind::Frame || kind == ControlKind::Image ||
            kind == ControlKind::TextBox || kind == ControlKind::Document)
            c->Click += [this] { nascondi_dettagli(); };
    }
}

// The boxes are read with the point reading, which stops at the first character that cannot
// continue a number: a pasted "12,5" would read 12 on screen and 12.5 once saved and opened again.
// So a text that did not come key by key through the filter is given the filter's form at once,
// before anything reads it. A locked box cannot be edited by the user, and texts that code marks
// as its own are kept: the catalogue writes the fixed depth of its record in the regional format.
void InputWindow::textChanged(TextBox& box) {
    if (!keyFiltered_ && !textsFromCode_ && !makingNumeric_ && !box.locked()) {
        int caret = box.selStart();
        std::string numeric = numericText(box.text(), caret);
        if (numeric != box.text()) {
            // The new text raises its own Change, which clears the results.
            const CheckInProgress guard(makingNumeric_);
            box.setText(std::move(numeric));
            box.select(caret, 0);
            return;
        }
    }
    azzera_risultati();
}

void InputWindow::connectList(ComboBox& list, void (*routine)(const catalogue::InputControls&)) {
    list.Click += [this, &list, routine] {
        if (list.listIndex() <= 0) return;
        if (routine != nullptr) {
            const TextsFromCode catalogue(*this);
            routine(catalogueControls());
        }
        catalogue::showAwaited(catalogueControls());
        azzera_risultati();
        nascondi_dettagli();
    };
}

void InputWindow::anchorCountChosen() {
    aggiorna_geometria();
    azzera_risultati();
    nascondi_dettagli();
}

void InputWindow::leverArmChosen() {
    flessione();
    azzera_risultati();
    nascondi_dettagli();
}

} // namespace tenacor::designer::input
