#include "diameter_lists.h"

#include "catalogue.h"

#include <string>
#include <vector>

namespace tenacor::designer::catalogue {

namespace {

bool allowedPosition(int chiave, int posizione) {
    return chiave == qualsiasi ? posizione > posizione::intestazione : chiave == posizione;
}

bool steelAllowed(std::span<const BilingualText> steels, std::string_view steel) {
    if (steels.empty()) return true;
    if (steel.empty()) return false;
    for (const BilingualText& allowed : steels)
        if (allowed.italiano == steel || allowed.inglese == steel) return true;
    return false;
}

std::optional<std::span<const int>> barDiameters(const DiameterChoices& scelte) {
    for (const BarDiameterRule& regola : barDiameterRules) {
        if (regola.prodotto != scelte.prodotto) continue;
        if (!allowedPosition(regola.condizione_foro, scelte.condizione_foro)) continue;
        if (!allows(regola.perforazione, scelte.perforazione)) continue;
        if (regola.condizione_cls != qualsiasi && regola.condizione_cls != scelte.condizione_cls) continue;
        return regola.diametri;
    }
    return std::nullopt;
}

std::optional<std::span<const int>> anchorageDiameters(const DiameterChoices& scelte) {
    for (const RodDiameterRule& regola : anchorageDiameterRules) {
        if (regola.prodotto != scelte.prodotto) continue;
        if (!allowedPosition(regola.condizione_foro, scelte.condizione_foro)) continue;
        if (!allows(regola.perforazione, scelte.perforazione)) continue;
        if (regola.condizione_cls != qualsiasi && regola.condizione_cls != scelte.condizione_cls) continue;
        if (regola.seismicC2Only && !scelte.seismicC2) continue;
        if (!steelAllowed(regola.steels, scelte.steel)) continue;
        return regola.diametri;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::span<const int>> offeredDiameters(FamilyKind window, const DiameterChoices& scelte) {
    // Nothing is offered before the hole condition is known.
    if (scelte.condizione_foro <= posizione::intestazione) return std::nullopt;
    return window == FamilyKind::Bars ? barDiameters(scelte) : anchorageDiameters(scelte);
}

void elenco_diametri(const InputControls& window) {
    const CatalogueInput input(window);
    const std::string prodotto = input.chosenProduct();
    const forms::ComboBox& steel = input.classe_acciaio();
    const std::string chosenSteel = steel.listIndex() > posizione::intestazione ? steel.text() : "";
    const auto diametri = offeredDiameters(input.family(), {prodotto, input.perforazione().listIndex(),
                                                            input.condizione_cls().listIndex(),
                                                            input.condizione_foro().listIndex(), chosenSteel,
                                                            input.anchorages() && input.seismicC2()});
    if (!diametri) return;
    std::vector<std::string> items;
    for (const int diameter : *diametri)
        items.push_back(std::to_string(diameter));
    fillDiameterList(input.d(), input.testo(listHeading), items);
    // The diameter chosen before is gone with the refill, and so are its limits.
    clearDiameterLimits(input);
}

} // namespace tenacor::designer::catalogue
