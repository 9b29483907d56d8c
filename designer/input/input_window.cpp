// Builds the input window of a design family: the window itself, the typed boxes and the
// controls handed to the catalogue, then the steps that set it up.
#include "input_window.h"

#include "common/looks.h"
#include "designer/catalogue/catalogue.h"

namespace tenacor::designer::input {

using namespace tenacor::forms;

const char* inputWindowName(const base::Family& family) {
    return family.rods() ? "Ancoraggi1" : "Barre1";
}

InputWindow::InputWindow(Program& program, const base::Family& family)
    : Form(program, inputWindowName(family)), family_(family) {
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
    for (TextBox* plate : rod_.plate)
        if (plate != nullptr) boxes.push_back(plate);
    return boxes;
}

void InputWindow::finishSetup(std::array<Control*, 6> sketches, RodOnlyControls rod) {
    sketches_ = sketches;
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
        .annexCNoteItalian = rod.annexCNoteItalian,
        .annexCNoteEnglish = rod.annexCNoteEnglish,
    });
    // The steps connect their handlers in this order, which is the order in which they run.
    addUnitLabels();
    applyLooks();
    connectTypedBoxes();
    connectFieldChecks();
    connectLists();
    connectHelpAndDetails();
}

} // namespace tenacor::designer::input
