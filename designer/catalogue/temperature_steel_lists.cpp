#include "temperature_steel_lists.h"

#include "catalogue.h"
#include "product_lists.h"

#include <string>
#include <vector>

namespace tenacor::designer::catalogue {

namespace {

// The polyester product's diameters: it is certified up to M24.
constexpr std::array<std::string_view, 6> diametri_poliestere{"8", "10", "12", "16", "20", "24"};

void applica(const CatalogueInput& input, const TemperatureSteelRule& regola) {
    std::vector<std::string> acciai;
    for (const BilingualText& acciaio : regola.acciai)
        acciai.push_back(input.testo(acciaio));
    fillList(input.classe_acciaio(), input.testo(intestazione_elenco), acciai);

    if (regola.temperature) {
        const std::vector<std::string> temperature(regola.temperature->begin(), regola.temperature->end());
        fillList(input.campo_temperatura(), input.testo(intestazione_temperatura), temperature);
    }

    switch (regola.condizione_foro) {
    case HoleCondition::intestazione:
        input.condizione_foro().setListIndex(posizione::intestazione);
        input.condizione_foro().setEnabled(true);
        break;
    case HoleCondition::asciutto_solo:
        input.condizione_foro().setListIndex(posizione::foro_asciutto_umido);
        input.condizione_foro().setEnabled(false);
        break;
    case HoleCondition::invariata: break;
    }
}

void mostra_nota_annex_c(const CatalogueInput& input, bool mostra) {
    input.nota_annex_c_italiano().setVisible(mostra && input.lingua() == 3);
    input.nota_annex_c_inglese().setVisible(mostra && input.lingua() == 1);
}

// The polyester product is verified after ETAG 001 Annex C, without temperature ranges or hole
// conditions, and its diameters do not wait for them.
void aspetto_ancoraggi(const CatalogueInput& input) {
    const bool poliestere_scelto = input.isChosenProduct(poliestere);
    mostra_nota_annex_c(input, poliestere_scelto);
    input.campo_temperatura().setVisible(!poliestere_scelto);
    input.condizione_foro().setVisible(!poliestere_scelto);
    input.aiuto13().setVisible(!poliestere_scelto);
    if (poliestere_scelto) {
        const std::vector<std::string> diametri(diametri_poliestere.begin(), diametri_poliestere.end());
        fillDiameterList(input.d(), input.testo(intestazione_elenco), diametri);
    }
    if (input.prodotto().listIndex() <= posizione::intestazione) {
        azzera_senza_prodotto(input);
        mostra_nota_annex_c(input, false);
    }
}

} // namespace

const TemperatureSteelRule* regola_per_prodotto(FamilyKind finestra, std::string_view prodotto,
                                                int perforazione, bool seismicC2) {
    for (const TemperatureSteelRule& regola : regole_temperature_acciaio) {
        if (regola.finestra != finestra || regola.prodotto != prodotto) continue;
        if (!ammette(regola.perforazione, perforazione)) continue;
        if (regola.solo_sismica_C2 && !seismicC2) continue;
        return &regola;
    }
    return nullptr;
}

void elenco_temperature_acciaio(const InputControls& finestra) {
    const CatalogueInput input(finestra);
    // The product (or what decides it) has changed: the diameter and its limits belonged to the
    // old one. The hole condition may now wait on its heading, where the diameter lists keep what
    // they hold, so the diameter is not left for them to drop.
    resetDiameterList(input);
    const TemperatureSteelRule* regola =
        regola_per_prodotto(input.family(), input.chosenProduct(), input.perforazione().listIndex(),
                            input.ancoraggi() && input.seismicC2());
    if (regola != nullptr) applica(input, *regola);
    if (input.ancoraggi()) aspetto_ancoraggi(input);
    elenco_diametri(finestra);
}

} // namespace tenacor::designer::catalogue
