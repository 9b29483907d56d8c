// The change routines of the input windows that set other controls: the seismic option and its
// categories, the number of anchors and the lever arm.
#include "common/language.h"
#include "common/looks.h"
#include "designer/catalogue/catalogue.h"
#include "designer/catalogue/list_headings.h"
#include "designer/catalogue/waiting_lists.h"
#include "designer/input/kernel/input_texts.h"
#include "input_window.h"

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

constexpr const char* rx720 = "Tenacor RX 720";
constexpr const char* zrls = "Tenacor ZR LS";
constexpr const char* rx910 = "Tenacor RX 910 Quake";

// The boxes of spacings, eccentricities and moments that a layout uses, by number of anchors.
struct LayoutBoxes {
    // Compared as text with the content of `numero_ancoranti`, so it must match the list entry
    // exactly.
    const char* number;
    int sketch;            // 0 to 5
    bool s1, s2, eN1, eN2; // used
    bool MSd1, MSd2, MSd3, eV1, eV2;
};

// A flag set to true leaves its box open for typing. With "2", for example, s1, eN1, MSd2, MSd3,
// eV1 and eV2 are open, while s2, eN2 and MSd1 are emptied and locked; "1" uses none of the nine.
constexpr LayoutBoxes layouts[] = {
    {"1", 0, false, false, false, false, false, false, false, false, false},
    {"2", 1, true, false, true, false, false, true, true, true, true},
    {"3", 2, false, true, false, true, true, false, true, true, true},
    {"4", 3, true, true, true, true, true, true, true, true, true},
    {"6", 4, true, true, true, true, true, true, true, true, true},
    {"8", 5, true, true, true, true, true, true, true, true, true},
};

// Puts the heading at index 0, so the first product is index 1; the list handlers ignore index 0
// and below. The caller makes the selection.
void fillProducts(ComboBox& prodotto, int code, std::initializer_list<const char*> prodotti) {
    prodotto.clear();
    prodotto.addItem(
        common::byLanguage(code, catalogue::productHeading.italian, catalogue::productHeading.english));
    for (const char* p : prodotti)
        prodotto.addItem(p);
}

} // namespace

// Sets the dependent controls first and calls the catalogue afterwards, because its routines are
// handed these same controls. Results and details go last, whichever way the option was switched.
void InputWindow::aggiorna_verifica_sismica() {
    const int code = common::lingua(program());
    if (verifica_sismica.value() == 1) {
        Label93.setVisible(true);
        categoria_C1.setVisible(true);
        if (family_.rods()) categoria_C2.setVisible(true);
        aiuto1.setVisible(true);
        aiuto15.setVisible(true);
        riempimento_fori.setValue(0);
        riempimento_fori.setVisible(true);
        categoria_C1.setValue(true);
        // A seismic design fixes this list and the drilling list at index 1; both are locked until
        // the option is cleared.
        condizione_cls.setListIndex(1);
        condizione_cls.setEnabled(false);
        condizione_cls.setLocked(true);
        perforazione.setListIndex(1);
        perforazione.setEnabled(false);
        perforazione.setLocked(true);
        // Index 0 is lever-arm case 1, for which flessione() below hides e1 and alfaM.
        braccio_leva.selectQuietly(0);
        braccio_leva.setEnabled(false);
        (code == common::English ? Label92 : Label14).setVisible(true);
    } else {
        for (Control* c :
             std::initializer_list<Control*>{&Label93, &categoria_C1, &categoria_C2, &aiuto1, &aiuto15})
            c->setVisible(false);
        riempimento_fori.setValue(0);
        riempimento_fori.setVisible(false);
        condizione_cls.setEnabled(true);
        condizione_cls.setLocked(false);
        // Rods keep the entry that was chosen, now free to change; bars go back to index 0.
        if (!family_.rods()) condizione_cls.setListIndex(0);
        perforazione.setListIndex(0);
        perforazione.setEnabled(true);
        perforazione.setLocked(false);
        braccio_leva.selectQuietly(0);
        braccio_leva.setEnabled(true);
        Label14.setVisible(false);
        Label92.setVisible(false);
    }
    catalogue::elenco_prodotti(catalogueControls());
    flessione();
    catalogue::elenco_temperature_acciaio(catalogueControls());
    catalogue::showAwaited(catalogueControls());
    azzera_risultati();
    nascondi_dettagli();
}

// Leaves the heading selected, since the user has two products to choose from.
void InputWindow::chooseCategoryC1() {
    fillProducts(prodotto, common::lingua(program()), {rx720, zrls});
    prodotto.setListIndex(0);
    // Category C2 disables the list for rods, so it has to be opened again here.
    prodotto.setEnabled(true);
    if (family_.rods()) catalogue::elenco_temperature_acciaio(catalogueControls());
    catalogue::showAwaited(catalogueControls());
    azzera_risultati();
}

void InputWindow::chooseCategoryC2() {
    if (family_.rods()) {
        fillProducts(prodotto, common::lingua(program()), {rx910});
        // The only product follows the heading, so it is selected at index 1 and the list is
        // closed to other choices.
        prodotto.setListIndex(1);
        prodotto.setEnabled(false);
        catalogue::elenco_temperature_acciaio(catalogueControls());
    }
    catalogue::showAwaited(catalogueControls());
    azzera_risultati();
}

void InputWindow::aggiorna_geometria() {
    const LayoutBoxes* g = nullptr;
    for (const LayoutBoxes& row : layouts)
        if (numero_ancoranti.text() == row.number) g = &row;
    // A text that matches no row leaves sketches and boxes as they are.
    if (g == nullptr) return;
    for (std::size_t i = 0; i < sketches_.size(); ++i)
        if (sketches_[i] != nullptr) sketches_[i]->setVisible(static_cast<int>(i) == g->sketch);
    const std::pair<TextBox*, bool> boxes[] = {{&s1, g->s1},   {&s2, g->s2},     {&eN1, g->eN1},
                                               {&eN2, g->eN2}, {&MSd1, g->MSd1}, {&MSd2, g->MSd2},
                                               {&eV1, g->eV1}, {&eV2, g->eV2},   {&MSd3, g->MSd3}};
    for (const auto& [box, used] : boxes) {
        if (used) {
            box->setLocked(false);
            box->setBackColor(common::editableColour);
        } else {
            // Emptying drops values of the previous layout: going from "4" to "2" clears s2, eN2
            // and MSd1.
            box->setText("");
            box->setLocked(true);
            box->setBackColor(common::colore_sola_lettura);
        }
    }
}

// The case is the list index plus one, so the second entry onwards shows the lever-arm inputs,
// while the first entry or no selection (0) hides them. Only visibility changes; the texts in e1
// and alfaM stay.
void InputWindow::flessione() {
    const bool braccio = caso_braccio() >= 2;
    for (Control* c : std::initializer_list<Control*>{&Label2, &Label72, &Label73, &Aiuto7, &Label18,
                                                      &Label13, &Line4, &e1, &alfaM})
        c->setVisible(braccio);
}

} // namespace tenacor::designer::input
