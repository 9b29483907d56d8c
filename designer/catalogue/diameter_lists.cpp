#include "diameter_lists.h"

#include "catalogue.h"

#include <string>
#include <vector>

namespace tenacor::designer::catalogue {

namespace {

bool posizione_ammessa(int chiave, int posizione) {
    return chiave == qualsiasi ? posizione > posizione::intestazione : chiave == posizione;
}

bool acciaio_ammesso(std::span<const BilingualText> acciai, std::string_view acciaio) {
    if (acciai.empty()) return true;
    if (acciaio.empty()) return false;
    for (const BilingualText& ammesso : acciai)
        if (ammesso.italiano == acciaio || ammesso.inglese == acciaio) return true;
    return false;
}

std::optional<std::span<const int>> diametri_barre(const DiameterChoices& scelte) {
    for (const BarDiameterRule& regola : regole_diametri_barre) {
        if (regola.prodotto != scelte.prodotto) continue;
        if (!posizione_ammessa(regola.condizione_foro, scelte.condizione_foro)) continue;
        if (!ammette(regola.perforazione, scelte.perforazione)) continue;
        if (regola.condizione_cls != qualsiasi && regola.condizione_cls != scelte.condizione_cls) continue;
        return regola.diametri;
    }
    return std::nullopt;
}

std::optional<std::span<const int>> diametri_ancoraggi(const DiameterChoices& scelte) {
    for (const RodDiameterRule& regola : regole_diametri_ancoraggi) {
        if (regola.prodotto != scelte.prodotto) continue;
        if (!posizione_ammessa(regola.condizione_foro, scelte.condizione_foro)) continue;
        if (!ammette(regola.perforazione, scelte.perforazione)) continue;
        if (regola.condizione_cls != qualsiasi && regola.condizione_cls != scelte.condizione_cls) continue;
        if (regola.solo_sismica_C2 && !scelte.seismicC2) continue;
        if (!acciaio_ammesso(regola.acciai, scelte.acciaio)) continue;
        return regola.diametri;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::span<const int>> diametri_offerti(FamilyKind finestra, const DiameterChoices& scelte) {
    // Nothing is offered before the hole condition is known.
    if (scelte.condizione_foro <= posizione::intestazione) return std::nullopt;
    return finestra == FamilyKind::Bars ? diametri_barre(scelte) : diametri_ancoraggi(scelte);
}

void elenco_diametri(const InputControls& finestra) {
    const CatalogueInput input(finestra);
    const std::string prodotto = input.chosenProduct();
    const forms::ComboBox& acciaio = input.classe_acciaio();
    const std::string acciaio_scelto = acciaio.listIndex() > posizione::intestazione ? acciaio.text() : "";
    const auto diametri = diametri_offerti(
        input.family(),
        {prodotto, input.perforazione().listIndex(), input.condizione_cls().listIndex(),
         input.condizione_foro().listIndex(), acciaio_scelto, input.ancoraggi() && input.seismicC2()});
    if (!diametri) return;
    std::vector<std::string> voci;
    for (const int diametro : *diametri)
        voci.push_back(std::to_string(diametro));
    fillDiameterList(input.d(), input.testo(intestazione_elenco), voci);
    // The diameter chosen before is gone with the refill, and so are its limits.
    clearDiameterLimits(input);
}

} // namespace tenacor::designer::catalogue
