// The rules that tie one input to others: the number of anchors opens and locks the spacing,
// eccentricity and moment boxes; the lever-arm case asks for e1; filled joints ask for the
// mortar; the plastered wall forces the bearing layer and makes d_min unnecessary.
#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "masonry/results/results_windows.h"
#include "muratura.h"

namespace tenacor::masonry::input {

using namespace tenacor::forms;

namespace {

// A box that the number of anchors locks: the system colour of scroll bars.
constexpr Color lockedColour = 0x80000000u;

} // namespace

// Only informs the user; the callers take the tick back themselves.
void plasteredWallWarning(Program& program) {
    common::showWarning(program,
                        " L'opzione parete intonacata non può essere selezionata se lo spessore dei giunti è "
                        "maggiore di 5 mm o i giunti non sono riempiti",
                        " Plastered wall option can not be selected if joint thickness is more than 5 mm or "
                        "joints are not filled with mortar");
}

// Clears the results but leaves the detail windows in view; scelta_modificata does both.
void Muratura::dato_modificato() {
    azzera_risultati_muratura(program());
}

void Muratura::scelta_modificata() {
    dato_modificato();
    hideDetailWindows();
}

// Asks for loaded windows only, so none is created just to be hidden.
void Muratura::hideDetailWindows() {
    for (const char* name : {"Ancoraggi22", "Ancoraggi44", "Ancoraggi88", "Soll"})
        if (Form* f = program().loaded(name); f != nullptr && f->visible()) f->hide();
}

void Muratura::nascondi_dettagli() {
    hideDetailWindows();
}

int Muratura::number() const {
    return static_cast<int>(common::pointValue(numero_ancoranti.text()));
}

// Locking empties the box first, so that no value stays behind that the user can no longer edit.
// Unlocking leaves the text alone.
void Muratura::showLocked(TextBox& box, bool locked) {
    if (locked) box.setText("");
    box.setLocked(locked);
    box.setBackColor(locked ? lockedColour : common::editableColour);
}

void Muratura::aggiorna_numero_ancoranti() {
    const int n = number();
    // Only a warning: the negative value stays and the update goes on.
    if (n == 1 && common::pointValue(NSd.text()) < 0)
        common::showWarning(program(), "Inserire valore positivo dello sforzo normale",
                            "Enter positive value of normal force");
    struct Stato {
        TextBox* box;
        bool openedWithTwo;
    };
    const Stato states[] = {{&s1, true},   {&s2, false}, {&eN1, true}, {&eN2, false}, {&MSd1, false},
                            {&MSd2, true}, {&eV1, true}, {&eV2, true}, {&MSd3, true}};
    for (const Stato& s : states) {
        // One anchor locks all nine boxes, two lock s2, eN2 and MSd1, four lock none. With another
        // count the boxes stay as they were, while OLE1, OLE2 and OLE3 are all hidden.
        const bool locked = n == 1 || (n == 2 && !s.openedWithTwo);
        if (n == 1 || n == 2 || n == 4) showLocked(*s.box, locked);
    }
    OLE1.setVisible(n == 4);
    OLE2.setVisible(n == 1);
    OLE3.setVisible(n == 2);
    // Four anchors empty no box, so the results go here for every count.
    scelta_modificata();
}

void Muratura::aggiorna_braccio_leva() {
    const bool braccio = braccio_leva.listIndex() > 0;
    for (Control* c : {static_cast<Control*>(&e1), &control("symbolText1"), &control("unitText1")})
        c->setVisible(braccio);
    // The plastered wall needs a lever-arm entry above 0, so going back to the first entry also
    // drops its tick.
    if (!braccio && parete_intonacata.ticked()) parete_intonacata.setValue(0);
    dato_modificato();
}

void Muratura::aggiorna_giunti() {
    // Entry 0 means joints not filled, which rules out the plastered wall and needs no mortar
    // class.
    const bool dryDrilled = riempimento_giunti.listIndex() == 0;
    if (parete_intonacata.ticked() && dryDrilled) {
        plasteredWallWarning(program());
        parete_intonacata.setValue(0);
    }
    classe_malta.setVisible(!dryDrilled);
    Label77.setVisible(!dryDrilled);
    scelta_modificata();
}

void Muratura::aggiorna_parete_intonacata() {
    if (parete_intonacata.ticked()) {
        // Entry 2 must be chosen before aggiorna_braccio_leva runs, since at entry 0 that method
        // would clear the tick just set.
        braccio_leva.selectQuietly(2);
        dmin.setText("");
        dmin.setEnabled(false);
        dmin.setLocked(true);
        dmin.setBackColor(common::colore_sola_lettura);
        nota_giunti_verticali.setVisible(true);
        aggiorna_braccio_leva();
        // A thickness of exactly 5 mm passes; 6 mm, or joints not filled, brings the warning and
        // takes the tick back.
        if (common::pointValue(spessore_giunto.text()) > 5 || riempimento_giunti.listIndex() == 0) {
            plasteredWallWarning(program());
            parete_intonacata.setValue(0);
        }
    } else {
        // The lever arm returns to entry 0 whatever was chosen before the tick, and dmin starts
        // empty, so a distance typed earlier does not come back.
        braccio_leva.selectQuietly(0);
        aggiorna_braccio_leva();
        dmin.setText("");
        dmin.setEnabled(true);
        dmin.setLocked(false);
        dmin.setBackColor(common::editableColour);
        nota_giunti_verticali.setVisible(false);
    }
    scelta_modificata();
}

} // namespace tenacor::masonry::input
