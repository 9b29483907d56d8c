#include "concrete_classes.h"

#include "catalogue.h"
#include "input_controls.h"

#include <string>

namespace tenacor::designer::catalogue {

const ConcreteClass* gradeByName(std::string_view name) {
    for (const ConcreteClass& grade : concreteClasses)
        if (grade.name == name) return &grade;
    return nullptr;
}

std::optional<double> psi_c(std::string_view prodotto, std::string_view grade, bool cracked) {
    const ConcreteClass* choice = gradeByName(grade);
    if (choice == nullptr) return std::nullopt;
    const auto choiceIndex = static_cast<std::size_t>(choice - concreteClasses.data());
    for (const PsicFactor& line : fattori_psic) {
        if (line.prodotto != prodotto) continue;
        if (line.state == ConcreteState::cracked && !cracked) continue;
        if (line.state == ConcreteState::other && cracked) continue;
        return line.psi_c[choiceIndex];
    }
    return std::nullopt;
}

void writePsic(const CatalogueInput& input) {
    const bool cracked = input.condizione_cls().listIndex() == position::crackedConcrete;
    const auto factor = psi_c(input.prodotto().text(), input.classe_cls().text(), cracked);
    if (factor) input.psic_cls().setText(limitText(*factor, input));
}

void imposta_classe_cls(const InputControls& window) {
    const CatalogueInput input(window);
    const ConcreteClass* grade = gradeByName(input.classe_cls().text());
    if (grade == nullptr) return;
    input.fckcube().setText(std::to_string(grade->f_ck_cube));
    if (input.anchorages()) input.fck().setText(std::to_string(grade->fck));

    // On the rod window the epoxy's factor waits for a drilling method, as its data do.
    if (input.anchorages() && input.prodotto().text() == epoxy) {
        const int method = input.perforazione().listIndex();
        if (method != position::hammerDrilling && method != position::coredHole) return;
    }
    writePsic(input);
}

} // namespace tenacor::designer::catalogue
