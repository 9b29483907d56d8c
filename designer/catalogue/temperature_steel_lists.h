// What follows from the product: the steel grades, the service-temperature ranges and the hole
// conditions that its certificate covers. One row per product (and drilling method, and for the
// seismic epoxy the category C2, which certifies one grade only).
#pragma once

#include "input_controls.h"
#include "products.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tenacor::designer::catalogue {

namespace acciai {
// Rod classes are named in the interface language; the stainless grades the same in both.
inline constexpr BilingualText classe_4_6{"classe 4.6", "class 4.6"};
inline constexpr BilingualText classe_4_8{"classe 4.8", "class 4.8"};
inline constexpr BilingualText classe_5_8{"classe 5.8", "class 5.8"};
inline constexpr BilingualText classe_8_8{"classe 8.8", "class 8.8"};
inline constexpr BilingualText A4_70{"A4-70", "A4-70"};
inline constexpr BilingualText A4_80{"A4-80", "A4-80"};
inline constexpr BilingualText A4_HCR_50{"A4/HCR-50", "A4/HCR-50"};
inline constexpr BilingualText A4_HCR_70{"A4/HCR-70", "A4/HCR-70"};
// Reinforcing bars.
inline constexpr BilingualText B500_A_o_B{"B500(A o B)", "B500(A o B)"};
inline constexpr BilingualText B500_B{"B500 B", "B500 B"};
} // namespace acciai

// What becomes of the hole-condition list.
enum class HoleCondition {
    intestazione,  // set to its heading and enabled: the user chooses
    asciutto_solo, // set to "dry or wet hole" and disabled: the only condition certified
    invariata,     // not touched
};

struct TemperatureSteelRule {
    FamilyKind finestra;
    std::string_view prodotto;
    Drilling perforazione;
    bool solo_sismica_C2; // holds only with the seismic verification in category C2
    std::span<const BilingualText> acciai;
    std::optional<std::span<const std::string_view>> temperature; // nothing: not refilled
    HoleCondition condizione_foro;
};

namespace offerte {
inline constexpr std::array<BilingualText, 1> acciaio_barre_rotopercussione{acciai::B500_A_o_B};
inline constexpr std::array<BilingualText, 1> acciaio_barre_carotato{acciai::B500_B};
inline constexpr std::array<BilingualText, 4> acciai_sismico{acciai::classe_5_8, acciai::classe_8_8,
                                                             acciai::A4_HCR_70, acciai::A4_80};
inline constexpr std::array<BilingualText, 1> acciaio_sismico_C2{acciai::classe_8_8};
inline constexpr std::array<BilingualText, 5> acciai_vinilestere_epossidico{
    acciai::classe_4_6, acciai::classe_5_8, acciai::classe_8_8, acciai::A4_HCR_50, acciai::A4_HCR_70};
inline constexpr std::array<BilingualText, 3> acciai_epossidico_carotato{
    acciai::classe_5_8, acciai::classe_8_8, acciai::A4_HCR_70};
inline constexpr std::array<BilingualText, 4> acciai_poliestere{acciai::classe_4_8, acciai::classe_5_8,
                                                                acciai::A4_70, acciai::A4_80};

inline constexpr std::array<std::string_view, 3> temperature_vinilestere{"24°C/40°C", "50°C/80°C",
                                                                         "72°C/120°C"};
inline constexpr std::array<std::string_view, 3> temperature_epossidico{"24°C/40°C", "43°C/60°C",
                                                                        "43°C/72°C"};
inline constexpr std::array<std::string_view, 2> temperature_sismico{"24°C/40°C", "50°C/80°C"};
} // namespace offerte

// Tried in order; the first row that holds applies.
inline constexpr std::array<TemperatureSteelRule, 9> regole_temperature_acciaio{{
    {FamilyKind::Bars, vinilestere, Drilling::qualsiasi, false, offerte::acciaio_barre_rotopercussione,
     offerte::temperature_vinilestere, HoleCondition::asciutto_solo},
    {FamilyKind::Bars, epossidico, Drilling::rotopercussione, false, offerte::acciaio_barre_rotopercussione,
     offerte::temperature_epossidico, HoleCondition::intestazione},
    {FamilyKind::Bars, epossidico, Drilling::carotato, false, offerte::acciaio_barre_carotato,
     offerte::temperature_epossidico, HoleCondition::intestazione},
    {FamilyKind::Rods, epossidico_sismico, Drilling::qualsiasi, true, offerte::acciaio_sismico_C2,
     offerte::temperature_sismico, HoleCondition::intestazione},
    {FamilyKind::Rods, epossidico_sismico, Drilling::qualsiasi, false, offerte::acciai_sismico,
     offerte::temperature_sismico, HoleCondition::intestazione},
    {FamilyKind::Rods, vinilestere, Drilling::qualsiasi, false, offerte::acciai_vinilestere_epossidico,
     offerte::temperature_vinilestere, HoleCondition::asciutto_solo},
    {FamilyKind::Rods, epossidico, Drilling::rotopercussione, false, offerte::acciai_vinilestere_epossidico,
     offerte::temperature_epossidico, HoleCondition::intestazione},
    {FamilyKind::Rods, epossidico, Drilling::carotato, false, offerte::acciai_epossidico_carotato,
     offerte::temperature_epossidico, HoleCondition::intestazione},
    // The polyester product is verified without temperature ranges or hole conditions.
    {FamilyKind::Rods, poliestere, Drilling::qualsiasi, false, offerte::acciai_poliestere, std::nullopt,
     HoleCondition::invariata},
}};

// The row for the product, drilling method and seismic category; nothing when no row holds.
const TemperatureSteelRule* regola_per_prodotto(FamilyKind finestra, std::string_view prodotto,
                                                int perforazione, bool seismicC2);

} // namespace tenacor::designer::catalogue
