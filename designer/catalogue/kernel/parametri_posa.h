// The installation record of one product, drilling method and diameter (`parametri_posa`): the
// embedment range, the minimum edge distance and spacing that the certificate gives, or, for the
// polyester product, the fixed embedment depth and member thickness. Each input window has its
// ordered table of records (`tabella_parametri_posa`), applied in full whenever a diameter is chosen.
#pragma once

#include "designer/catalogue/kernel/products.h"

#include <optional>
#include <span>
#include <string_view>

namespace tenacor::designer::catalogue {

struct FixedDepth {
    double h_ef;  // mm, the embedment depth itself
    double h_min; // mm, the minimum member thickness
};

struct parametri_posa {
    std::string_view prodotto;
    Drilling perforazione;
    int d;                             // mm, nominal diameter of the bar or rod
    double h_ef_min;                   // mm
    double h_ef_max;                   // mm
    double c_min;                      // mm, minimum edge distance
    double s_min;                      // mm, minimum spacing
    std::optional<FixedDepth> fixed{}; // polyester records only

    constexpr bool polyester() const { return fixed.has_value(); }
};

// A polyester record: no embedment range, a fixed depth and member thickness.
constexpr parametri_posa polyesterRecord(std::string_view prodotto, int d, double h_ef, double c_min,
                                         double s_min, double h_min) {
    return {prodotto, Drilling::any, d, 0, 0, c_min, s_min, FixedDepth{h_ef, h_min}};
}

// The records of the window, in the order in which they are applied.
std::span<const parametri_posa> tabella_parametri_posa(FamilyKind window);

} // namespace tenacor::designer::catalogue
