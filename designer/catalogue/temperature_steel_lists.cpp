#include "temperature_steel_lists.h"

#include "catalogue.h"
#include "product_lists.h"

#include <string>
#include <vector>

namespace tenacor::designer::catalogue {

namespace {

// The polyester product's diameters: it is certified up to M24.
constexpr std::array<std::string_view, 6> polyesterDiameters{"8", "10", "12", "16", "20", "24"};

void apply(const CatalogueInput& input, const TemperatureSteelRule& rule) {
    std::vector<std::string> steels;
    for (const BilingualText& steel : rule.steels)
        steels.push_back(input.text(steel));
    fillList(input.classe_acciaio(), input.text(listHeading), steels);

    if (rule.temperature) {
        const std::vector<std::string> temperature(rule.temperature->begin(), rule.temperature->end());
        fillList(input.campo_temperatura(), input.text(temperatureHeading), temperature);
    }

    switch (rule.condizione_foro) {
    case HoleCondition::title:
        input.condizione_foro().setListIndex(position::title);
        input.condizione_foro().setEnabled(true);
        break;
    case HoleCondition::dryOnly:
        input.condizione_foro().setListIndex(position::dryOrWetHole);
        input.condizione_foro().setEnabled(false);
        break;
    case HoleCondition::unchanged: break;
    }
}

void showAnnexCNote(const CatalogueInput& input, bool show) {
    input.annexCNoteItalian().setVisible(show && input.lingua() == 3);
    input.annexCNoteEnglish().setVisible(show && input.lingua() == 1);
}

// The polyester product is verified after ETAG 001 Annex C, without temperature ranges or hole
// conditions, and its diameters do not wait for them.
void anchorageLook(const CatalogueInput& input) {
    const bool polyesterChosen = input.isChosenProduct(polyester);
    showAnnexCNote(input, polyesterChosen);
    input.campo_temperatura().setVisible(!polyesterChosen);
    input.condizione_foro().setVisible(!polyesterChosen);
    input.aiuto13().setVisible(!polyesterChosen);
    if (polyesterChosen) {
        const std::vector<std::string> diametri(polyesterDiameters.begin(), polyesterDiameters.end());
        fillDiameterList(input.d(), input.text(listHeading), diametri);
    }
    if (input.prodotto().listIndex() <= position::title) {
        clearWithoutProduct(input);
        showAnnexCNote(input, false);
    }
}

} // namespace

const TemperatureSteelRule* ruleForProduct(FamilyKind window, std::string_view prodotto, int perforazione,
                                           bool seismicC2) {
    for (const TemperatureSteelRule& rule : steelTemperatureRules) {
        if (rule.window != window || rule.prodotto != prodotto) continue;
        if (!allows(rule.perforazione, perforazione)) continue;
        if (rule.seismicC2Only && !seismicC2) continue;
        return &rule;
    }
    return nullptr;
}

void elenco_temperature_acciaio(const InputControls& window) {
    const CatalogueInput input(window);
    // The product (or what decides it) has changed: the diameter and its limits belonged to the
    // old one. The hole condition may now wait on its heading, where the diameter lists keep what
    // they hold, so the diameter is not left for them to drop.
    resetDiameterList(input);
    const TemperatureSteelRule* rule =
        ruleForProduct(input.family(), input.chosenProduct(), input.perforazione().listIndex(),
                       input.anchorages() && input.seismicC2());
    if (rule != nullptr) apply(input, *rule);
    if (input.anchorages()) anchorageLook(input);
    elenco_diametri(window);
}

} // namespace tenacor::designer::catalogue
