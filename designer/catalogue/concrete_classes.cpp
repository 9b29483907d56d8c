#include "concrete_classes.h"

#include "catalogue.h"
#include "input_controls.h"

#include <string>

namespace tenacor::designer::catalogue {

const ConcreteClass* gradeByName(std::string_view nome) {
    for (const ConcreteClass& classe : concreteClasses)
        if (classe.nome == nome) return &classe;
    return nullptr;
}

std::optional<double> psi_c(std::string_view prodotto, std::string_view classe, bool cracked) {
    const ConcreteClass* choice = gradeByName(classe);
    if (choice == nullptr) return std::nullopt;
    const auto indice = static_cast<std::size_t>(choice - concreteClasses.data());
    for (const PsicFactor& riga : fattori_psic) {
        if (riga.prodotto != prodotto) continue;
        if (riga.stato == ConcreteState::cracked && !cracked) continue;
        if (riga.stato == ConcreteState::altro && cracked) continue;
        return riga.psi_c[indice];
    }
    return std::nullopt;
}

void writePsic(const CatalogueInput& input) {
    const bool cracked = input.condizione_cls().listIndex() == posizione::crackedConcrete;
    const auto fattore = psi_c(input.prodotto().text(), input.classe_cls().text(), cracked);
    if (fattore) input.psic_cls().setText(limitText(*fattore, input));
}

void imposta_classe_cls(const InputControls& window) {
    const CatalogueInput input(window);
    const ConcreteClass* classe = gradeByName(input.classe_cls().text());
    if (classe == nullptr) return;
    input.fckcube().setText(std::to_string(classe->f_ck_cube));
    if (input.anchorages()) input.fck().setText(std::to_string(classe->fck));

    // On the rod window the epoxy's factor waits for a drilling method, as its data do.
    if (input.anchorages() && input.prodotto().text() == epoxy) {
        const int method = input.perforazione().listIndex();
        if (method != posizione::hammerDrilling && method != posizione::coredHole) return;
    }
    writePsic(input);
}

} // namespace tenacor::designer::catalogue
