// What follows from the product: the steel grades, the service-temperature ranges and the hole
// conditions that its certificate covers. One row per product (and drilling method, and for the
// seismic epoxy the category C2, which certifies one grade only).
#pragma once

#include "designer/catalogue/kernel/products.h"
#include "input_controls.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tenacor::designer::catalogue {

namespace steels {
// Rod classes are named in the interface language; the stainless grades the same in both.
inline constexpr BilingualText grade46{"classe 4.6", "class 4.6"};
inline constexpr BilingualText grade48{"classe 4.8", "class 4.8"};
inline constexpr BilingualText grade58{"classe 5.8", "class 5.8"};
inline constexpr BilingualText grade88{"classe 8.8", "class 8.8"};
inline constexpr BilingualText A4_70{"A4-70", "A4-70"};
inline constexpr BilingualText A4_80{"A4-80", "A4-80"};
inline constexpr BilingualText A4_HCR_50{"A4/HCR-50", "A4/HCR-50"};
inline constexpr BilingualText A4_HCR_70{"A4/HCR-70", "A4/HCR-70"};
// Reinforcing bars.
inline constexpr BilingualText B500_A_o_B{"B500(A o B)", "B500(A o B)"};
inline constexpr BilingualText B500_B{"B500 B", "B500 B"};
} // namespace steels

// What becomes of the hole-condition list.
enum class HoleCondition {
    title,     // set to its heading and enabled: the user chooses
    dryOnly,   // set to "dry or wet hole" and disabled: the only condition certified
    unchanged, // not touched
};

struct TemperatureSteelRule {
    FamilyKind window;
    std::string_view prodotto;
    Drilling perforazione;
    bool seismicC2Only; // holds only with the seismic verification in category C2
    std::span<const BilingualText> steels;
    std::optional<std::span<const std::string_view>> temperature; // nothing: not refilled
    HoleCondition condizione_foro;
};

namespace offered {
inline constexpr std::array<BilingualText, 1> hammerDrilledBarSteel{steels::B500_A_o_B};
inline constexpr std::array<BilingualText, 1> coredBarSteel{steels::B500_B};
inline constexpr std::array<BilingualText, 4> seismicSteels{steels::grade58, steels::grade88,
                                                            steels::A4_HCR_70, steels::A4_80};
inline constexpr std::array<BilingualText, 1> seismicC2Steel{steels::grade88};
inline constexpr std::array<BilingualText, 5> vinylesterEpoxySteels{
    steels::grade46, steels::grade58, steels::grade88, steels::A4_HCR_50, steels::A4_HCR_70};
inline constexpr std::array<BilingualText, 3> epoxyCoredSteels{steels::grade58, steels::grade88,
                                                               steels::A4_HCR_70};
inline constexpr std::array<BilingualText, 4> polyesterSteels{steels::grade48, steels::grade58, steels::A4_70,
                                                              steels::A4_80};

inline constexpr std::array<std::string_view, 3> vinylesterTemperatures{"24°C/40°C", "50°C/80°C",
                                                                        "72°C/120°C"};
inline constexpr std::array<std::string_view, 3> epoxyTemperatures{"24°C/40°C", "43°C/60°C", "43°C/72°C"};
inline constexpr std::array<std::string_view, 2> seismicTemperatures{"24°C/40°C", "50°C/80°C"};
} // namespace offered

// Tried in order; the first row that holds applies.
inline constexpr std::array<TemperatureSteelRule, 9> steelTemperatureRules{{
    {FamilyKind::Bars, vinylester, Drilling::any, false, offered::hammerDrilledBarSteel,
     offered::vinylesterTemperatures, HoleCondition::dryOnly},
    {FamilyKind::Bars, epoxy, Drilling::hammerDrilling, false, offered::hammerDrilledBarSteel,
     offered::epoxyTemperatures, HoleCondition::title},
    {FamilyKind::Bars, epoxy, Drilling::carotato, false, offered::coredBarSteel, offered::epoxyTemperatures,
     HoleCondition::title},
    {FamilyKind::Rods, seismicEpoxy, Drilling::any, true, offered::seismicC2Steel,
     offered::seismicTemperatures, HoleCondition::title},
    {FamilyKind::Rods, seismicEpoxy, Drilling::any, false, offered::seismicSteels,
     offered::seismicTemperatures, HoleCondition::title},
    {FamilyKind::Rods, vinylester, Drilling::any, false, offered::vinylesterEpoxySteels,
     offered::vinylesterTemperatures, HoleCondition::dryOnly},
    {FamilyKind::Rods, epoxy, Drilling::hammerDrilling, false, offered::vinylesterEpoxySteels,
     offered::epoxyTemperatures, HoleCondition::title},
    {FamilyKind::Rods, epoxy, Drilling::carotato, false, offered::epoxyCoredSteels,
     offered::epoxyTemperatures, HoleCondition::title},
    // The polyester product is verified without temperature ranges or hole conditions.
    {FamilyKind::Rods, polyester, Drilling::any, false, offered::polyesterSteels, std::nullopt,
     HoleCondition::unchanged},
}};

// The row for the product, drilling method and seismic category; nothing when no row holds.
const TemperatureSteelRule* ruleForProduct(FamilyKind window, std::string_view prodotto, int perforazione,
                                           bool seismicC2);

} // namespace tenacor::designer::catalogue
