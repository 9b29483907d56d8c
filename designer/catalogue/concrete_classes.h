// Concrete classes: the strengths that follow from the class, and the concrete-class factor psi_c
// (`fattori_psic`) of each product, which scales the bond resistance from C20/25 up.
#pragma once

#include "designer/catalogue/kernel/products.h"

#include <array>
#include <optional>
#include <string_view>

namespace tenacor::designer::catalogue {

struct ConcreteClass {
    std::string_view name; // as the class list shows it, the same in both languages
    int f_ck_cube;         // N/mm²
    int fck;               // N/mm², cylinder
};

inline constexpr std::array<ConcreteClass, 4> concreteClasses{{
    {"C20/25", 25, 20},
    {"C30/37", 37, 30},
    {"C40/50", 50, 40},
    {"C50/60", 60, 50},
}};

// Which concrete state a row of factors holds for: the seismic epoxy certifies no gain from the
// class in cracked concrete.
enum class ConcreteState { any, cracked, other };

struct PsicFactor {
    std::string_view prodotto;
    ConcreteState state;
    std::array<double, 4> psi_c; // C20/25, C30/37, C40/50, C50/60
};

inline constexpr std::array<PsicFactor, 5> fattori_psic{{
    {vinylester, ConcreteState::any, {1.00, 1.04, 1.08, 1.10}},
    {epoxy, ConcreteState::any, {1.00, 1.04, 1.08, 1.10}},
    {polyester, ConcreteState::any, {1.00, 1.08, 1.15, 1.19}},
    {seismicEpoxy, ConcreteState::cracked, {1.00, 1.00, 1.00, 1.00}},
    {seismicEpoxy, ConcreteState::other, {1.00, 1.08, 1.15, 1.19}},
}};

// The class of that exact name; nothing for the heading or any other text.
const ConcreteClass* gradeByName(std::string_view name);

// psi_c of the product for the class, in cracked concrete (`condizione_cls` at 1) or not; nothing
// for a product or class without a factor.
std::optional<double> psi_c(std::string_view prodotto, std::string_view grade, bool cracked);

// Writes psi_c of the chosen product, class and concrete state into `psic_cls`; a product or class
// without a factor leaves the box as it is.
class CatalogueInput;
void writePsic(const CatalogueInput& input);

} // namespace tenacor::designer::catalogue
