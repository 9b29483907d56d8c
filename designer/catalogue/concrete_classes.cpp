#include "concrete_classes.h"

#include "catalogue.h"
#include "input_controls.h"

#include <string>

namespace tenacor::designer::catalogue {

const ConcreteClass* classe_per_nome(std::string_view nome) {
    for (const ConcreteClass& classe : classi_calcestruzzo)
        if (classe.nome == nome) return &classe;
    return nullptr;
}

std::optional<double> psi_c(std::string_view prodotto, std::string_view classe, bool fessurato) {
    const ConcreteClass* scelta = classe_per_nome(classe);
    if (scelta == nullptr) return std::nullopt;
    const auto indice = static_cast<std::size_t>(scelta - classi_calcestruzzo.data());
    for (const PsicFactor& riga : fattori_psic) {
        if (riga.prodotto != prodotto) continue;
        if (riga.stato == ConcreteState::fessurato && !fessurato) continue;
        if (riga.stato == ConcreteState::altro && fessurato) continue;
        return riga.psi_c[indice];
    }
    return std::nullopt;
}

void scrivi_psic(const CatalogueInput& input) {
    const bool fessurato = input.condizione_cls().listIndex() == posizione::cls_fessurato;
    const auto fattore = psi_c(input.prodotto().text(), input.classe_cls().text(), fessurato);
    if (fattore) input.psic_cls().setText(limitText(*fattore, input));
}

void imposta_classe_cls(const InputControls& finestra) {
    const CatalogueInput input(finestra);
    const ConcreteClass* classe = classe_per_nome(input.classe_cls().text());
    if (classe == nullptr) return;
    input.fckcube().setText(std::to_string(classe->fck_cube));
    if (input.ancoraggi()) input.fck().setText(std::to_string(classe->fck));

    // On the rod window the epoxy's factor waits for a drilling method, as its data do.
    if (input.ancoraggi() && input.prodotto().text() == epossidico) {
        const int metodo = input.perforazione().listIndex();
        if (metodo != posizione::rotopercussione && metodo != posizione::foro_carotato) return;
    }
    scrivi_psic(input);
}

} // namespace tenacor::designer::catalogue
