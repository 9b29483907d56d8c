// Which resin products the product list offers: by the concrete state, the drilling method and the
// seismic option, as the products' certificates cover them. The rule is a table of rows tried in
// order; every row that applies refills the list again, so the last one stands.
#pragma once

#include "designer/catalogue/kernel/products.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tenacor::designer::catalogue {

// The routine that consults the rule: the concrete-state one also settles the drilling method.
enum class ProductRoutine { elenco_prodotti, elenco_prodotti_perforazione };

// What a row asks of the seismic option.
enum class SeismicCondition { any, ticked, tickedC1, tickedC2 };

// The windows a row holds for.
using base::Families;

struct ProductRule {
    int row;
    Families windows;
    int condizione_cls; // position of `condizione_cls`
    int perforazione;   // required position of `perforazione`; -1: not read
    SeismicCondition seismic;
    bool inProductList;                         // consulted after the concrete state
    bool inDrillingList;                        // consulted after the drilling method
    std::span<const std::string_view> prodotti; // empty: the heading alone
};

namespace offered {
inline constexpr std::array<std::string_view, 2> epoxyVinylester{epoxy, vinylester};
inline constexpr std::array<std::string_view, 3> crackedAnchorages{seismicEpoxy, epoxy, vinylester};
inline constexpr std::array<std::string_view, 1> seismicOnly{seismicEpoxy};
inline constexpr std::array<std::string_view, 4> nonCrackedAnchorages{seismicEpoxy, epoxy, vinylester,
                                                                      polyester};
inline constexpr std::array<std::string_view, 1> epoxyOnly{epoxy};
} // namespace offered

inline constexpr std::array<ProductRule, 10> productRules{{
    // Cracked concrete is hammer-drilled: the products certified for it.
    {1, Families::BarsOnly, 1, 1, SeismicCondition::any, false, true, offered::epoxyVinylester},
    {1, Families::RodsOnly, 1, 1, SeismicCondition::any, false, true, offered::crackedAnchorages},
    // Seismic verification: bars keep both products; rods offer by category.
    {2, Families::BarsOnly, 1, -1, SeismicCondition::ticked, true, true, offered::epoxyVinylester},
    {3, Families::RodsOnly, 1, -1, SeismicCondition::tickedC1, true, true, offered::epoxyVinylester},
    {4, Families::RodsOnly, 1, -1, SeismicCondition::tickedC2, true, true, offered::seismicOnly},
    // Non-cracked concrete: every product when hammer-drilled, the epoxy alone in a cored hole.
    {5, Families::BarsOnly, 2, 1, SeismicCondition::any, true, true, offered::epoxyVinylester},
    {5, Families::RodsOnly, 2, 1, SeismicCondition::any, true, true, offered::nonCrackedAnchorages},
    {6, Families::Both, 2, 2, SeismicCondition::any, true, true, offered::epoxyOnly},
    // No concrete state, or no drilling method yet: nothing to offer.
    {7, Families::Both, 0, -1, SeismicCondition::any, true, false, {}},
    {8, Families::Both, 2, 0, SeismicCondition::any, true, false, {}},
}};

struct ProductChoices {
    int condizione_cls = 0;
    int perforazione = 0;
    bool verifica_sismica = false;
    bool categoria_C1 = false;
    bool categoria_C2 = false;
};

// The rows that refill the product list, in order.
std::vector<const ProductRule*> productRows(FamilyKind window, ProductRoutine routine,
                                            const ProductChoices& choices);

class CatalogueInput;

// With no product left, the lists below the product return to their headings and the limits that
// belonged to the old choice are emptied.
void clearWithoutProduct(const CatalogueInput& input);

} // namespace tenacor::designer::catalogue
