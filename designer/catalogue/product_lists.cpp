#include "product_lists.h"

#include "catalogue.h"
#include "input_controls.h"

#include <string>

namespace tenacor::designer::catalogue {

namespace {

bool sismica_ammessa(SeismicCondition condizione, const ProductChoices& scelte) {
    switch (condizione) {
    case SeismicCondition::qualsiasi: return true;
    case SeismicCondition::spuntata: return scelte.verifica_sismica;
    case SeismicCondition::spuntata_C1: return scelte.verifica_sismica && scelte.categoria_C1;
    case SeismicCondition::spuntata_C2: return scelte.verifica_sismica && scelte.categoria_C2;
    }
    return false;
}

bool si_applica(const ProductRule& regola, FamilyKind finestra, ProductRoutine routine,
                const ProductChoices& scelte) {
    const bool consultata = routine == ProductRoutine::elenco_prodotti ? regola.in_elenco_prodotti
                                                                       : regola.in_elenco_perforazione;
    return consultata && base::appliesTo(regola.finestre, finestra) &&
           regola.condizione_cls == scelte.condizione_cls &&
           (regola.perforazione < 0 || regola.perforazione == scelte.perforazione) &&
           sismica_ammessa(regola.sismica, scelte);
}

ProductChoices scelte_attuali(const CatalogueInput& input) {
    return {input.condizione_cls().listIndex(), input.perforazione().listIndex(),
            input.verifica_sismica().value() == 1, input.categoria_C1().value(),
            input.categoria_C2().value()};
}

// Refills the product list by every row that applies, reading the choices afresh for each row:
// a refill with one product selects it, and what that selection runs may change them.
void applica_regole(const CatalogueInput& input, ProductRoutine routine) {
    for (const ProductRule& regola : regole_prodotti) {
        if (!si_applica(regola, input.family(), routine, scelte_attuali(input))) continue;
        std::vector<std::string> voci(regola.prodotti.begin(), regola.prodotti.end());
        fillList(input.prodotto(), input.testo(intestazione_prodotto), voci);
        // Without a concrete state no drilling method is meaningful yet.
        if (regola.condizione_cls == 0) {
            input.perforazione().setListIndex(posizione::intestazione);
            input.perforazione().setEnabled(true);
        }
    }
}

bool senza_prodotto(const CatalogueInput& input) {
    return input.prodotto().listIndex() <= posizione::intestazione;
}

} // namespace

std::vector<const ProductRule*> righe_prodotti(FamilyKind finestra, ProductRoutine routine,
                                               const ProductChoices& scelte) {
    std::vector<const ProductRule*> righe;
    for (const ProductRule& regola : regole_prodotti)
        if (si_applica(regola, finestra, routine, scelte)) righe.push_back(&regola);
    return righe;
}

void azzera_senza_prodotto(const CatalogueInput& input) {
    const std::string intestazione = input.testo(intestazione_elenco);
    fillDiameterList(input.d(), intestazione, {});
    fillList(input.campo_temperatura(), input.testo(intestazione_temperatura), {});
    fillList(input.classe_acciaio(), intestazione, {});
    input.condizione_foro().setListIndex(posizione::intestazione);
    input.condizione_foro().setEnabled(true);
    input.classe_acciaio().setEnabled(true);
    // The limits of the product go with it; the geometry the user typed (the member thickness, a
    // typed depth) stays, and is checked against the next product's limits when it is chosen.
    clearDiameterLimits(input);
}

void elenco_prodotti(const InputControls& finestra) {
    const CatalogueInput input(finestra);
    const int stato = input.condizione_cls().listIndex();

    // Edge reinforcement only counts in cracked concrete.
    input.armatura_bordo().setEnabled(stato != posizione::cls_non_fessurato);
    input.armatura_bordo().setListIndex(posizione::intestazione);

    // Reinforcement against cracking has no use in concrete that is taken as non-cracked.
    if (stato == posizione::cls_non_fessurato) input.armatura_fessurazione().setEnabled(false);
    if (stato == posizione::cls_fessurato) input.armatura_fessurazione().setEnabled(true);

    // Cored holes are certified in non-cracked concrete only: elsewhere the hole is hammer-drilled.
    if (stato == posizione::cls_non_fessurato) {
        input.perforazione().setListIndex(posizione::intestazione);
        input.perforazione().setEnabled(true);
    } else {
        input.perforazione().setListIndex(posizione::rotopercussione);
        input.perforazione().setEnabled(false);
    }

    applica_regole(input, ProductRoutine::elenco_prodotti);

    if (!senza_prodotto(input)) return;
    azzera_senza_prodotto(input);
    if (input.ancoraggi()) {
        input.campo_temperatura().setVisible(true);
        input.condizione_foro().setVisible(true);
        input.nota_annex_c_italiano().setVisible(false);
        input.nota_annex_c_inglese().setVisible(false);
    }
}

void elenco_prodotti_perforazione(const InputControls& finestra) {
    const CatalogueInput input(finestra);
    applica_regole(input, ProductRoutine::elenco_prodotti_perforazione);
    if (senza_prodotto(input)) azzera_senza_prodotto(input);
}

} // namespace tenacor::designer::catalogue
