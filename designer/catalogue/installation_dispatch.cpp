// Applying the installation records to an input window when a diameter is chosen (or a project
// file restored): every record of the window's table runs, in order; the one that matches the
// product, drilling method and diameter writes the limits, and every record of the chosen product
// writes the concrete-class factor, so that psi_c follows the class even for a diameter without a
// record.
#include "catalogue.h"
#include "common/looks.h"
#include "concrete_classes.h"
#include "designer/catalogue/kernel/parametri_posa.h"
#include "input_controls.h"

namespace tenacor::designer::catalogue {

namespace {

enum class Outcome { goOn, stop };

// The polyester depth is part of its certificate: the box shows it and cannot be changed.
void hefLocked(const CatalogueInput& input) {
    forms::TextBox& hef = input.hef();
    hef.setLocked(true);
    hef.setBackColor(common::colore_sola_lettura);
    hef.setBorder(true);
}

void writeLimits(const CatalogueInput& input, const parametri_posa& record) {
    if (record.fixed) {
        input.hefmin().setText("-");
        input.hefmax().setText("-");
        input.hef().setText(limitText(record.fixed->h_ef, input));
        hefLocked(input);
        input.cmin().setText(limitText(record.c_min, input));
        input.smin().setText(limitText(record.s_min, input));
        input.hmin().setText(limitText(record.fixed->h_min, input));
        return;
    }
    input.hefmin().setText(limitText(record.h_ef_min, input));
    input.hefmax().setText(limitText(record.h_ef_max, input));
    makeHefEditable(input);
    input.cmin().setText(limitText(record.c_min, input));
    input.smin().setText(limitText(record.s_min, input));
}

// `applica_parametri_posa`: one record against the window's choices.
Outcome applica_parametri_posa(const CatalogueInput& input, const parametri_posa& record) {
    if (input.prodotto().text() != record.prodotto) return Outcome::goOn;
    if (!allows(record.perforazione, input.perforazione().listIndex())) return Outcome::goOn;

    // The polyester factor follows the class whatever the diameter shows, its heading included.
    if (record.polyester()) writePsic(input);

    // A diameter that is not a number (only a project file can leave one) ends the dispatch.
    const auto diameter = input.diameter();
    if (!diameter) return Outcome::stop;
    if (*diameter == record.d) writeLimits(input, record);

    if (!record.polyester()) writePsic(input);
    return Outcome::goOn;
}

} // namespace

void aggiorna_parametri_posa(const InputControls& window) {
    const CatalogueInput input(window);
    for (const parametri_posa& record : tabella_parametri_posa(input.family()))
        if (applica_parametri_posa(input, record) == Outcome::stop) return;
}

} // namespace tenacor::designer::catalogue
