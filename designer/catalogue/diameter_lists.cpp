#include "diameter_lists.h"

#include "catalogue.h"

#include <string>
#include <vector>

namespace tenacor::designer::catalogue {

namespace {

bool allowedPosition(int key, int position) {
    return key == any ? position > position::title : key == position;
}

bool steelAllowed(std::span<const BilingualText> steels, std::string_view steel) {
    if (steels.empty()) return true;
    if (steel.empty()) return false;
    for (const BilingualText& allowed : steels)
        if (allowed.italian == steel || allowed.english == steel) return true;
    return false;
}

std::optional<std::span<const int>> barDiameters(const DiameterChoices& choices) {
    for (const BarDiameterRule& rule : barDiameterRules) {
        if (rule.prodotto != choices.prodotto) continue;
        if (!allowedPosition(rule.condizione_foro, choices.condizione_foro)) continue;
        if (!allows(rule.perforazione, choices.perforazione)) continue;
        if (rule.condizione_cls != any && rule.condizione_cls != choices.condizione_cls) continue;
        return rule.diametri;
    }
    return std::nullopt;
}

std::optional<std::span<const int>> anchorageDiameters(const DiameterChoices& choices) {
    for (const RodDiameterRule& rule : anchorageDiameterRules) {
        if (rule.prodotto != choices.prodotto) continue;
        if (!allowedPosition(rule.condizione_foro, choices.condizione_foro)) continue;
        if (!allows(rule.perforazione, choices.perforazione)) continue;
        if (rule.condizione_cls != any && rule.condizione_cls != choices.condizione_cls) continue;
        if (rule.seismicC2Only && !choices.seismicC2) continue;
        if (!steelAllowed(rule.steels, choices.steel)) continue;
        return rule.diametri;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::span<const int>> offeredDiameters(FamilyKind window, const DiameterChoices& choices) {
    // Nothing is offered before the hole condition is known.
    if (choices.condizione_foro <= position::title) return std::nullopt;
    return window == FamilyKind::Bars ? barDiameters(choices) : anchorageDiameters(choices);
}

void elenco_diametri(const InputControls& window) {
    const CatalogueInput input(window);
    const std::string prodotto = input.chosenProduct();
    const forms::ComboBox& steel = input.classe_acciaio();
    const std::string chosenSteel = steel.listIndex() > position::title ? steel.text() : "";
    const auto diametri = offeredDiameters(input.family(), {prodotto, input.perforazione().listIndex(),
                                                            input.condizione_cls().listIndex(),
                                                            input.condizione_foro().listIndex(), chosenSteel,
                                                            input.anchorages() && input.seismicC2()});
    if (!diametri) return;
    std::vector<std::string> items;
    for (const int diameter : *diametri)
        items.push_back(std::to_string(diameter));
    fillDiameterList(input.d(), input.text(listHeading), items);
    // The diameter chosen before is gone with the refill, and so are its limits.
    clearDiameterLimits(input);
}

} // namespace tenacor::designer::catalogue
