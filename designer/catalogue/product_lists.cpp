#include "product_lists.h"

#include "catalogue.h"
#include "input_controls.h"

#include <string>

namespace tenacor::designer::catalogue {

namespace {

bool seismicAllowed(SeismicCondition condizione, const ProductChoices& scelte) {
    switch (condizione) {
    case SeismicCondition::qualsiasi: return true;
    case SeismicCondition::ticked: return scelte.verifica_sismica;
    case SeismicCondition::tickedC1: return scelte.verifica_sismica && scelte.categoria_C1;
    case SeismicCondition::tickedC2: return scelte.verifica_sismica && scelte.categoria_C2;
    }
    return false;
}

bool applies(const ProductRule& regola, FamilyKind window, ProductRoutine routine,
             const ProductChoices& scelte) {
    const bool consulted =
        routine == ProductRoutine::elenco_prodotti ? regola.inProductList : regola.inDrillingList;
    return consulted && base::appliesTo(regola.finestre, window) &&
           regola.condizione_cls == scelte.condizione_cls &&
           (regola.perforazione < 0 || regola.perforazione == scelte.perforazione) &&
           seismicAllowed(regola.sismica, scelte);
}

ProductChoices currentChoices(const CatalogueInput& input) {
    return {input.condizione_cls().listIndex(), input.perforazione().listIndex(),
            input.verifica_sismica().value() == 1, input.categoria_C1().value(),
            input.categoria_C2().value()};
}

// Refills the product list by every row that applies, reading the choices afresh for each row:
// a refill with one product selects it, and what that selection runs may change them.
void applyRules(const CatalogueInput& input, ProductRoutine routine) {
    for (const ProductRule& regola : productRules) {
        if (!applies(regola, input.family(), routine, currentChoices(input))) continue;
        std::vector<std::string> items(regola.prodotti.begin(), regola.prodotti.end());
        fillList(input.prodotto(), input.testo(productHeading), items);
        // Without a concrete state no drilling method is meaningful yet.
        if (regola.condizione_cls == 0) {
            input.perforazione().setListIndex(posizione::intestazione);
            input.perforazione().setEnabled(true);
        }
    }
}

bool withoutProduct(const CatalogueInput& input) {
    return input.prodotto().listIndex() <= posizione::intestazione;
}

} // namespace

std::vector<const ProductRule*> productRows(FamilyKind window, ProductRoutine routine,
                                            const ProductChoices& scelte) {
    std::vector<const ProductRule*> righe;
    for (const ProductRule& regola : productRules)
        if (applies(regola, window, routine, scelte)) righe.push_back(&regola);
    return righe;
}

void clearWithoutProduct(const CatalogueInput& input) {
    const std::string intestazione = input.testo(listHeading);
    fillDiameterList(input.d(), intestazione, {});
    fillList(input.campo_temperatura(), input.testo(temperatureHeading), {});
    fillList(input.classe_acciaio(), intestazione, {});
    input.condizione_foro().setListIndex(posizione::intestazione);
    input.condizione_foro().setEnabled(true);
    input.classe_acciaio().setEnabled(true);
    // The limits of the product go with it; the geometry the user typed (the member thickness, a
    // typed depth) stays, and is checked against the next product's limits when it is chosen.
    clearDiameterLimits(input);
}

void elenco_prodotti(const InputControls& window) {
    const CatalogueInput input(window);
    const int stato = input.condizione_cls().listIndex();

    // Edge reinforcement only counts in cracked concrete.
    input.armatura_bordo().setEnabled(stato != posizione::nonCrackedConcrete);
    input.armatura_bordo().setListIndex(posizione::intestazione);

    // Reinforcement against cracking has no use in concrete that is taken as non-cracked.
    if (stato == posizione::nonCrackedConcrete) input.armatura_fessurazione().setEnabled(false);
    if (stato == posizione::crackedConcrete) input.armatura_fessurazione().setEnabled(true);

    // Cored holes are certified in non-cracked concrete only: elsewhere the hole is hammer-drilled.
    if (stato == posizione::nonCrackedConcrete) {
        input.perforazione().setListIndex(posizione::intestazione);
        input.perforazione().setEnabled(true);
    } else {
        input.perforazione().setListIndex(posizione::hammerDrilling);
        input.perforazione().setEnabled(false);
    }

    applyRules(input, ProductRoutine::elenco_prodotti);

    if (!withoutProduct(input)) return;
    clearWithoutProduct(input);
    if (input.anchorages()) {
        input.campo_temperatura().setVisible(true);
        input.condizione_foro().setVisible(true);
        input.annexCNoteItalian().setVisible(false);
        input.annexCNoteEnglish().setVisible(false);
    }
}

void elenco_prodotti_perforazione(const InputControls& window) {
    const CatalogueInput input(window);
    applyRules(input, ProductRoutine::elenco_prodotti_perforazione);
    if (withoutProduct(input)) clearWithoutProduct(input);
}

} // namespace tenacor::designer::catalogue
