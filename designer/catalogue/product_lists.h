// Which resin products the product list offers: by the concrete state, the drilling method and the
// seismic option, as the products' certificates cover them. The rule is a table of rows tried in
// order; every row that applies refills the list again, so the last one stands.
#pragma once

#include "products.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tenacor::designer::catalogue {

// The routine that consults the rule: the concrete-state one also settles the drilling method.
enum class ProductRoutine { elenco_prodotti, elenco_prodotti_perforazione };

// What a row asks of the seismic option.
enum class SeismicCondition { qualsiasi, spuntata, spuntata_C1, spuntata_C2 };

// The windows a row holds for.
using base::Families;

struct ProductRule {
    int riga;
    Families finestre;
    int condizione_cls; // position of `condizione_cls`
    int perforazione;   // required position of `perforazione`; -1: not read
    SeismicCondition sismica;
    bool in_elenco_prodotti;                    // consulted after the concrete state
    bool in_elenco_perforazione;                // consulted after the drilling method
    std::span<const std::string_view> prodotti; // empty: the heading alone
};

namespace offerte {
inline constexpr std::array<std::string_view, 2> epossidico_vinilestere{epossidico, vinilestere};
inline constexpr std::array<std::string_view, 3> fessurato_ancoraggi{epossidico_sismico, epossidico,
                                                                     vinilestere};
inline constexpr std::array<std::string_view, 1> solo_sismico{epossidico_sismico};
inline constexpr std::array<std::string_view, 4> non_fessurato_ancoraggi{epossidico_sismico, epossidico,
                                                                         vinilestere, poliestere};
inline constexpr std::array<std::string_view, 1> solo_epossidico{epossidico};
} // namespace offerte

inline constexpr std::array<ProductRule, 10> regole_prodotti{{
    // Cracked concrete is hammer-drilled: the products certified for it.
    {1, Families::BarsOnly, 1, 1, SeismicCondition::qualsiasi, false, true, offerte::epossidico_vinilestere},
    {1, Families::RodsOnly, 1, 1, SeismicCondition::qualsiasi, false, true, offerte::fessurato_ancoraggi},
    // Seismic verification: bars keep both products; rods offer by category.
    {2, Families::BarsOnly, 1, -1, SeismicCondition::spuntata, true, true, offerte::epossidico_vinilestere},
    {3, Families::RodsOnly, 1, -1, SeismicCondition::spuntata_C1, true, true,
     offerte::epossidico_vinilestere},
    {4, Families::RodsOnly, 1, -1, SeismicCondition::spuntata_C2, true, true, offerte::solo_sismico},
    // Non-cracked concrete: every product when hammer-drilled, the epoxy alone in a cored hole.
    {5, Families::BarsOnly, 2, 1, SeismicCondition::qualsiasi, true, true, offerte::epossidico_vinilestere},
    {5, Families::RodsOnly, 2, 1, SeismicCondition::qualsiasi, true, true, offerte::non_fessurato_ancoraggi},
    {6, Families::Both, 2, 2, SeismicCondition::qualsiasi, true, true, offerte::solo_epossidico},
    // No concrete state, or no drilling method yet: nothing to offer.
    {7, Families::Both, 0, -1, SeismicCondition::qualsiasi, true, false, {}},
    {8, Families::Both, 2, 0, SeismicCondition::qualsiasi, true, false, {}},
}};

struct ProductChoices {
    int condizione_cls = 0;
    int perforazione = 0;
    bool verifica_sismica = false;
    bool categoria_C1 = false;
    bool categoria_C2 = false;
};

// The rows that refill the product list, in order.
std::vector<const ProductRule*> righe_prodotti(FamilyKind finestra, ProductRoutine routine,
                                               const ProductChoices& scelte);

class CatalogueInput;

// With no product left, the lists below the product return to their headings and the limits that
// belonged to the old choice are emptied.
void azzera_senza_prodotto(const CatalogueInput& input);

} // namespace tenacor::designer::catalogue
