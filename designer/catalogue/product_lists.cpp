#include "product_lists.h"

#include "catalogue.h"
#include "input_controls.h"

#include <string>

namespace tenacor::designer::catalogue {

namespace {

bool seismicAllowed(SeismicCondition condition, const ProductChoices& choices) {
    switch (condition) {
    case SeismicCondition::any: return true;
    case SeismicCondition::ticked: return choices.verifica_sismica;
    case SeismicCondition::tickedC1: return choices.verifica_sismica && choices.categoria_C1;
    case SeismicCondition::tickedC2: return choices.verifica_sismica && choices.categoria_C2;
    }
    return false;
}

bool applies(const ProductRule& rule, FamilyKind window, ProductRoutine routine,
             const ProductChoices& choices) {
    const bool consulted =
        routine == ProductRoutine::elenco_prodotti ? rule.inProductList : rule.inDrillingList;
    return consulted && base::appliesTo(rule.windows, window) &&
           rule.condizione_cls == choices.condizione_cls &&
           (rule.perforazione < 0 || rule.perforazione == choices.perforazione) &&
           seismicAllowed(rule.seismic, choices);
}

ProductChoices currentChoices(const CatalogueInput& input) {
    return {input.condizione_cls().listIndex(), input.perforazione().listIndex(),
            input.verifica_sismica().value() == 1, input.categoria_C1().value(),
            input.categoria_C2().value()};
}

// Refills the product list by every row that applies, reading the choices afresh for each row:
// a refill with one product selects it, and what that selection runs may change them.
void applyRules(const CatalogueInput& input, ProductRoutine routine) {
    for (const ProductRule& rule : productRules) {
        if (!applies(rule, input.family(), routine, currentChoices(input))) continue;
        std::vector<std::string> items(rule.prodotti.begin(), rule.prodotti.end());
        fillList(input.prodotto(), input.text(productHeading), items);
        // Without a concrete state no drilling method is meaningful yet.
        if (rule.condizione_cls == 0) {
            input.perforazione().setListIndex(position::title);
            input.perforazione().setEnabled(true);
        }
    }
}

bool withoutProduct(const CatalogueInput& input) {
    return input.prodotto().listIndex() <= position::title;
}

} // namespace

std::vector<const ProductRule*> productRows(FamilyKind window, ProductRoutine routine,
                                            const ProductChoices& choices) {
    std::vector<const ProductRule*> lines;
    for (const ProductRule& rule : productRules)
        if (applies(rule, window, routine, choices)) lines.push_back(&rule);
    return lines;
}

void clearWithoutProduct(const CatalogueInput& input) {
    const std::string title = input.text(listHeading);
    fillDiameterList(input.d(), title, {});
    fillList(input.campo_temperatura(), input.text(temperatureHeading), {});
    fillList(input.classe_acciaio(), title, {});
    input.condizione_foro().setListIndex(position::title);
    input.condizione_foro().setEnabled(true);
    input.classe_acciaio().setEnabled(true);
    // The limits of the product go with it; the geometry the user typed (the member thickness, a
    // typed depth) stays, and is checked against the next product's limits when it is chosen.
    clearDiameterLimits(input);
}

void elenco_prodotti(const InputControls& window) {
    const CatalogueInput input(window);
    const int state = input.condizione_cls().listIndex();

    // Edge reinforcement only counts in cracked concrete.
    input.armatura_bordo().setEnabled(state != position::nonCrackedConcrete);
    input.armatura_bordo().setListIndex(position::title);

    // Reinforcement against cracking has no use in concrete that is taken as non-cracked.
    if (state == position::nonCrackedConcrete) input.armatura_fessurazione().setEnabled(false);
    if (state == position::crackedConcrete) input.armatura_fessurazione().setEnabled(true);

    // Cored holes are certified in non-cracked concrete only: elsewhere the hole is hammer-drilled.
    if (state == position::nonCrackedConcrete) {
        input.perforazione().setListIndex(position::title);
        input.perforazione().setEnabled(true);
    } else {
        input.perforazione().setListIndex(position::hammerDrilling);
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
