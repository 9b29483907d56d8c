// Applying the installation records to an input window when a diameter is chosen (or a project
// file restored): every record of the window's table runs, in order; the one that matches the
// product, drilling method and diameter writes the limits, and every record of the chosen product
// writes the concrete-class factor, so that psi_c follows the class even for a diameter without a
// record.
#include "catalogue.h"
#include "common/looks.h"
#include "concrete_classes.h"
#include "input_controls.h"
#include "parametri_posa.h"

namespace tenacor::designer::catalogue {

namespace {

enum class Esito { prosegui, ferma };

// The polyester depth is part of its certificate: the box shows it and cannot be changed.
void hef_bloccato(const CatalogueInput& input) {
    forms::TextBox& hef = input.hef();
    hef.setLocked(true);
    hef.setBackColor(common::colore_sola_lettura);
    hef.setBorder(true);
}

void scrivi_limiti(const CatalogueInput& input, const parametri_posa& record) {
    if (record.fissa) {
        input.hefmin().setText("-");
        input.hefmax().setText("-");
        input.hef().setText(limitText(record.fissa->h_ef, input));
        hef_bloccato(input);
        input.cmin().setText(limitText(record.c_min, input));
        input.smin().setText(limitText(record.s_min, input));
        input.hmin().setText(limitText(record.fissa->h_min, input));
        return;
    }
    input.hefmin().setText(limitText(record.hef_min, input));
    input.hefmax().setText(limitText(record.hef_max, input));
    makeHefEditable(input);
    input.cmin().setText(limitText(record.c_min, input));
    input.smin().setText(limitText(record.s_min, input));
}

// `applica_parametri_posa`: one record against the window's choices.
Esito applica_parametri_posa(const CatalogueInput& input, const parametri_posa& record) {
    if (input.prodotto().text() != record.prodotto) return Esito::prosegui;
    if (!ammette(record.perforazione, input.perforazione().listIndex())) return Esito::prosegui;

    // The polyester factor follows the class whatever the diameter shows, its heading included.
    if (record.poliestere()) scrivi_psic(input);

    // A diameter that is not a number (only a project file can leave one) ends the dispatch.
    const auto diametro = input.diametro();
    if (!diametro) return Esito::ferma;
    if (*diametro == record.d) scrivi_limiti(input, record);

    if (!record.poliestere()) scrivi_psic(input);
    return Esito::prosegui;
}

} // namespace

void aggiorna_parametri_posa(const InputControls& finestra) {
    const CatalogueInput input(finestra);
    for (const parametri_posa& record : tabella_parametri_posa(input.family()))
        if (applica_parametri_posa(input, record) == Esito::ferma) return;
}

} // namespace tenacor::designer::catalogue
