#include "input_window.h"

#include "common/language.h"
#include "common/looks.h"
#include "designer/base/design_events.h"
#include "designer/base/keyboard_scrolling.h"
#include "designer/base/plan_redraw.h"
#include "designer/catalogue/catalogue.h"
#include "designer/catalogue/list_headings.h"
#include "field_checks.h"
#include "input_texts.h"
#include "key_filter.h"
#include "saved_state.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

// The tab order runs frame by frame, top row first, and inside a frame from top to bottom and
// left to right, whatever the order in which the window's parts added their controls.
void orderTabs(Form& window) {
    struct TabPlace {
        Control* control;
        std::tuple<int, int, int, int> chiave;
    };
    std::vector<TabPlace> posti;
    for (Control* c : window.controls()) {
        if (!c->canTakeFocus()) continue;
        int top = c->top();
        int left = c->left();
        const Control* esterno = c;
        for (const Control* k = c->container(); k != nullptr; k = k->container()) {
            top += k->top();
            left += k->left();
            esterno = k;
        }
        posti.push_back({c, {esterno->top(), esterno->left(), top, left}});
    }
    std::stable_sort(posti.begin(), posti.end(),
                     [](const TabPlace& a, const TabPlace& b) { return a.chiave < b.chiave; });
    for (std::size_t i = 0; i < posti.size(); ++i)
        posti[i].control->setTabIndex(static_cast<int>(i));
}

// A label just wide enough for its caption in its font.
int larghezza_testo(const Label& label) {
    return static_cast<int>(std::ceil(textMetrics().widthTwips(label.caption(), label.font()))) + 15;
}

void readOnlyLook(TextBox& box) {
    box.setLocked(true);
    box.setBackColor(common::colore_sola_lettura);
}

} // namespace

InputWindow::InputWindow(Program& program, const base::Family& family)
    : Form(program, family.inputWindow), family_(family) {
    setMdiChild(true);
    setBackColor(common::colore_sola_lettura);
    setClientSize(18880, 6460);
    // The input and verification windows are the design on screen: they have no close box and a
    // close by the user is refused, so that the main window never stands empty; New, Open and Exit
    // act on the design as a whole.
    setControlBox(false);
    QueryUnload += [](bool& cancel, UnloadMode mode) {
        if (mode == UnloadMode::UserClose) cancel = true;
    };
    add<Label>("etichetta_Combo1", &Frame4, 120, 390, 800, 255);
    add<Label>("etichetta_Combo12", &Frame4, 120, 810, 800, 255);
    numero_ancoranti.setImageCombo(true);
    braccio_leva.setImageCombo(true);
    Load += [this] { loadInputWindow(); };
}

std::vector<TextBox*> InputWindow::typedBoxes() const {
    std::vector<TextBox*> boxes = {&e1, &alfaM, &MSd1, &MSd2, &eV2, &MSd3, &hef,  &h,  &c3, &c4,
                                   &s1, &s2,    &NSd,  &VSd1, &eN1, &eN2,  &VSd2, &c1, &c2, &eV1};
    for (TextBox* plate : rod_.piastra)
        if (plate != nullptr) boxes.push_back(plate);
    return boxes;
}

void InputWindow::finishSetup(std::array<Control*, 6> schizzi, RodOnlyControls rod) {
    sketches_ = schizzi;
    rod_ = rod;
    catalogueControls_.emplace(catalogue::InputControls{
        .window = *this,
        .family = family_.kind,
        .verifica_sismica = verifica_sismica,
        .categoria_C1 = categoria_C1,
        .categoria_C2 = categoria_C2,
        .condizione_cls = condizione_cls,
        .classe_cls = classe_cls,
        .prodotto = prodotto,
        .perforazione = perforazione,
        .armatura_bordo = armatura_bordo,
        .campo_temperatura = campo_temperatura,
        .condizione_foro = condizione_foro,
        .classe_acciaio = classe_acciaio,
        .d = d,
        .armatura_fessurazione = armatura_fessurazione,
        .hefmin = hefmin,
        .hefmax = hefmax,
        .fckcube = fckcube,
        .hef = hef,
        .h = h,
        .hmin = hmin,
        .cmin = cmin,
        .smin = smin,
        .psic_cls = psic_cls,
        .aiuto13 = aiuto13,
        .fck = rod.fck,
        .nota_annex_c_italiano = rod.nota_annex_c_italiano,
        .nota_annex_c_inglese = rod.nota_annex_c_inglese,
    });
    // The steps connect their handlers in this order, which is the order in which they run.
    addUnitLabels();
    applyLooks();
    connectTypedBoxes();
    connectFieldChecks();
    connectLists();
    connectHelpAndDetails();
    connectPlanRedraw();
    base::connectKeyboardScrolling(*this);
}

// The symbol to the left of each numeric box, the unit to its right.
void InputWindow::addUnitLabels() {
    for (const NumericField& campo : numericFields()) {
        if (!belongsTo(campo.finestre, family_)) continue;
        const auto& box = control<TextBox>(campo.box);
        auto* frame = const_cast<Control*>(box.container());
        // The symbol to the left of the box with its index written small and lowered (N Sd as
        // N with Sd below the line), the unit to its right; each label as wide as its text.
        const std::string simbolo = campo.simbolo;
        const auto blank = simbolo.find(' ');
        const int sinistra = box.left() - std::min(box.left() - 80, 840) - 20;
        Label& lettera = add<Label>(std::string("etichetta_") + campo.box, frame);
        lettera.setCaption(simbolo.substr(0, blank));
        lettera.move(sinistra, box.top() + 30, larghezza_testo(lettera), 255);
        if (blank != std::string::npos) {
            Label& pedice = add<Label>(std::string("pedice_") + campo.box, frame);
            pedice.setFont(fontOf("MS Sans Serif", 6.75));
            pedice.setCaption(simbolo.substr(blank + 1));
            pedice.move(lettera.left() + lettera.width(), box.top() + 120, larghezza_testo(pedice), 195);
        }
        Label& unita = add<Label>(std::string("unita_") + campo.box, frame);
        unita.setCaption(campo.unita);
        unita.move(box.left() + box.width() + 60, box.top() + 30, larghezza_testo(unita), 255);
        for (Label* etichetta : {&lettera, &unita})
            etichetta->setTransparent(true);
        if (Control* pedice = find(std::string("pedice_") + campo.box))
            static_cast<Label*>(pedice)->setTransparent(true);
    }
}

void InputWindow::applyLooks() {
    for (Control* c : controls()) {
        if (c->kind() == ControlKind::TextBox) c->setAlignment(Alignment::Right);
        if (c->kind() == ControlKind::Frame || c->kind() == ControlKind::Label ||
            c->kind() == ControlKind::CheckBox || c->kind() == ControlKind::OptionButton)
            c->setBackColor(common::colore_sola_lettura);
    }
    base::fillAboutPanel(program(), pannello_italiano, true);
    base::fillAboutPanel(program(), pannello_inglese, false);
    for (Image* help : {&aiuto1, &aiuto6, &aiuto13, &aiuto15, &Aiuto7}) {
        help->setPicture("immagini/aiuto.png");
        help->setStretch(true);
        help->setMousePointer(MousePointer::Hand);
    }
    Label73.setFont(fontOf("Symbol", 8.25));
    for (Label* subscript : {&Label18, &Label13})
        subscript->setFont(fontOf("MS Sans Serif", 6.75));
    for (Label* note : {&Label14, &Label92})
        note->setWordWrap(true);
    messaggio_verifica.setFont(fontOf("MS Sans Serif", 8.25, true));
    orderTabs(*this);
}

// Typed boxes: only numbers can be typed, a text that arrives at once (a paste, a cut, a drop) is
// taken only if the filter would have let all of it through; then the results go.
void InputWindow::connectTypedBoxes() {
    for (TextBox* box : typedBoxes()) {
        box->Change += [this, box] { textChanged(*box); };
        box->KeyDown += [this](KeyEvent&) { keyFiltered_ = false; };
        box->KeyPress += [this, box](int& key) {
            key = filtro_numerico(key, box->text(), box->selStart(), box->selLength());
            keyFiltered_ = key != 0;
        };
        box->KeyUp += [this](KeyEvent&) { keyFiltered_ = false; };
        // A pasted text is taken only as the keys would have taken it in full: "1e3" is no 13.
        box->setWholeTextRule([](std::string_view text) { return typedInFull(text); });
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
    aiuto6.Click += [this] {
        const int code = common::lingua(program());
        if (code == common::Italian) program().form("Help6").show();
        if (code == common::English) program().form("Help6EN").show();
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

// Passing over the window redraws the plan, which other windows may have covered.
void InputWindow::connectPlanRedraw() {
    auto ridisegna_se_risultati = [this](int, int, double, double) {
        base::redrawWhenResultsShown(program(), family_);
    };
    MouseMove += ridisegna_se_risultati;
    for (Control* c : controls())
        if (c->kind() == ControlKind::Frame || c->kind() == ControlKind::Image)
            c->MouseMove += ridisegna_se_risultati;
}

void InputWindow::loadInputWindow() {
    const int code = common::lingua(program());
    auto testo = [code](std::string_view italiano, std::string_view inglese) {
        return common::byLanguage(code, italiano, inglese);
    };
    setCaption(family_.rods() ? testo("Ancoraggi con barre filettate", "Anchorages with threaded rod")
                              : testo("Ancoraggi con barre di armatura", "Anchorages with rebars"));
    for (const Caption& riga : captions())
        if (belongsTo(riga.finestre, family_))
            control(riga.control).setCaption(testo(riga.italiano, riga.inglese));

    for (const FixedList& elenco : fixedLists()) {
        auto& list = control<ComboBox>(elenco.control);
        list.clear();
        for (const Caption& voce : elenco.voci)
            list.addItem(testo(voce.italiano, voce.inglese));
        list.selectQuietly(0);
    }
    const std::pair<ComboBox*, catalogue::BilingualText> catalogo[] = {
        {&prodotto, catalogue::intestazione_prodotto},
        {&campo_temperatura, catalogue::intestazione_temperatura},
        {&classe_acciaio, catalogue::intestazione_elenco},
        {&d, catalogue::intestazione_elenco}};
    for (const auto& [list, heading] : catalogo) {
        list->clear();
        list->addItem(testo(heading.italiano, heading.inglese));
        list->selectQuietly(0);
    }
    braccio_leva.clear();
    for (int i = 0; i < family_.leverArmCases; ++i) {
        const Caption& caso = leverArmCaseTexts()[static_cast<std::size_t>(i)];
        braccio_leva.addItem(testo(caso.italiano, caso.inglese), -1, leverArmPicture(i));
    }
    braccio_leva.selectQuietly(0);
    numero_ancoranti.clear();
    for (std::size_t i = 0; i < anchorCounts().size(); ++i)
        numero_ancoranti.addItem(anchorCounts()[i], -1, layoutPicture(static_cast<int>(i)));
    numero_ancoranti.selectQuietly(3);

    for (Control* hidden : std::initializer_list<Control*>{
             &Label93, &categoria_C1, &categoria_C2, &riempimento_fori, &aiuto1, &aiuto15, &Label14, &Label92,
             &malta_30MPa, &PicInfo, &Picture2, &fckcube, &psic_cls})
        hidden->setVisible(false);
    for (Control* rods_only :
         std::initializer_list<Control*>{rod_.nota_annex_c_italiano, rod_.nota_annex_c_inglese, rod_.fck})
        if (rods_only != nullptr) rods_only->setVisible(false);
    for (std::size_t i = 0; i < sketches_.size(); ++i)
        if (sketches_[i] != nullptr) sketches_[i]->setVisible(i == 3);
    flessione();

    hef.setLocked(false);
    hef.setBackColor(common::colore_modificabile);
    hef.setBorder(true);
    for (TextBox* read_only : {&hefmin, &hefmax, &hmin, &cmin, &smin, &fckcube, &psic_cls})
        readOnlyLook(*read_only);
    if (rod_.fck != nullptr) readOnlyLook(*rod_.fck);
    messaggio_verifica.setCaption("");
    messaggio_verifica.setBackColor(common::colore_sola_lettura);
    // A window that loads holds a new design: nothing to save yet.
    markProjectSaved(*this);
}

// The boxes are read with the point reading, which stops at the first character that cannot
// continue a number: a pasted "12,5" would read 12 on screen and 12.5 once saved and opened again.
// So a text that did not come key by key through the filter is given the filter's form at once,
// before anything reads it. A locked box cannot be edited by the user, and texts that code marks
// as its own are kept: the catalogue writes the fixed depth of its record in the regional format.
void InputWindow::textChanged(TextBox& box) {
    if (!keyFiltered_ && !textsFromCode_ && !makingNumeric_ && !box.locked()) {
        int caret = box.selStart();
        std::string numerico = numericText(box.text(), caret);
        if (numerico != box.text()) {
            // The new text raises its own Change, which clears the results.
            const CheckInProgress guard(makingNumeric_);
            box.setText(std::move(numerico));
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
            const TextsFromCode catalogo(*this);
            routine(catalogueControls());
        }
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

// `azzera_risultati`: any change of input makes the results on screen stale. The windows that show
// them clear themselves on the announcement; the input's own part is its status line.
void InputWindow::azzera_risultati() {
    base::designEvents(program()).inputsChanged(family_);
    messaggio_verifica.setCaption("");
    messaggio_verifica.setBackColor(common::colore_sola_lettura);
    // On bars the detail windows go with the results.
    if (!family_.rods()) nascondi_dettagli();
}

void InputWindow::nascondi_dettagli() {
    for (const char* name : family_.detailWindows)
        if (Form* window = program().loaded(name); window != nullptr && window->visible()) window->hide();
}

} // namespace tenacor::designer::input
