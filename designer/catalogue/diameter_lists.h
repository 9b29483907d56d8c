// Which diameters the diameter list offers, by the hole condition, the product, the drilling
// method, the concrete state and, for rods, the steel grade and the seismic category: the diameters
// that the product's certificate covers for that use. Every refill leaves the list on its heading,
// so a diameter is applied only when the user chooses one.
#pragma once

#include "designer/catalogue/kernel/products.h"
#include "input_controls.h"
#include "temperature_steel_lists.h"

#include <array>
#include <span>
#include <string_view>

namespace tenacor::designer::catalogue {

// A key that any chosen item satisfies (the heading never does).
inline constexpr int any = -1;

struct BarDiameterRule {
    int condizione_foro; // position, or `any`
    std::string_view prodotto;
    Drilling perforazione;
    int condizione_cls;            // position, or `any`
    std::span<const int> diametri; // mm
};

struct RodDiameterRule {
    std::string_view prodotto;
    Drilling perforazione;
    int condizione_cls;                    // position, or `any`
    int condizione_foro;                   // position, or `any`
    bool seismicC2Only;                    // holds only with the seismic verification in category C2
    std::span<const BilingualText> steels; // the grades it holds for; empty: the grade is not looked at
    std::span<const int> diametri;         // mm; empty: no diameter is certified
};

namespace offered {
inline constexpr std::array<int, 9> allBars{8, 10, 12, 14, 16, 20, 25, 28, 32};
inline constexpr std::array<int, 5> floodedBars{8, 10, 12, 14, 16};
inline constexpr std::array<int, 7> crackedBars{12, 14, 16, 20, 25, 28, 32};
inline constexpr std::array<int, 3> crackedFloodedBars{12, 14, 16};
inline constexpr std::array<int, 6> coredBars{10, 12, 14, 16, 20, 25};

inline constexpr std::array<int, 8> allThreadedRods{8, 10, 12, 16, 20, 24, 27, 30};
inline constexpr std::array<int, 6> threadedRodsUpToM24{8, 10, 12, 16, 20, 24};
inline constexpr std::array<int, 2> threadedRodsM27M30{27, 30};
inline constexpr std::array<int, 6> crackedThreadedRods{12, 16, 20, 24, 27, 30};
inline constexpr std::array<int, 4> crackedThreadedRodsUpToM24{12, 16, 20, 24};
inline constexpr std::array<int, 5> coredThreadedRods{10, 12, 16, 20, 24};
// The seismic epoxy's diameters whose data carry category C2 values.
inline constexpr std::array<int, 3> seismicC2ThreadedRods{16, 20, 24};

inline constexpr std::array<BilingualText, 3> carbonSteels{steels::grade46, steels::grade58, steels::grade88};
inline constexpr std::array<BilingualText, 1> steelHCR70{steels::A4_HCR_70};
inline constexpr std::array<BilingualText, 1> steelHCR50{steels::A4_HCR_50};
inline constexpr std::array<BilingualText, 2> seismicCarbonSteels{steels::grade58, steels::grade88};
inline constexpr std::array<BilingualText, 2> seismicStainlessSteels{steels::A4_HCR_70, steels::A4_80};
} // namespace offered

// Bars: the first row that holds refills the list; no two rows can hold together.
inline constexpr std::array<BarDiameterRule, 7> barDiameterRules{{
    {1, vinylester, Drilling::any, 2, offered::allBars},
    {2, vinylester, Drilling::any, 2, offered::floodedBars},
    {1, vinylester, Drilling::any, 1, offered::crackedBars},
    {2, vinylester, Drilling::any, 1, offered::crackedFloodedBars},
    {any, epoxy, Drilling::hammerDrilling, 2, offered::allBars},
    {any, epoxy, Drilling::hammerDrilling, 1, offered::crackedBars},
    {any, epoxy, Drilling::carotato, any, offered::coredBars},
}};

// Threaded rods: the first row that holds refills the list. M8 and M10 are certified in non-cracked
// concrete only; the stainless A4/HCR-70 up to M24 and A4/HCR-50 for M27 and M30.
inline constexpr std::array<RodDiameterRule, 17> anchorageDiameterRules{{
    {vinylester, Drilling::any, any, 2, false, {}, {}}, // no diameter in a flooded hole
    {vinylester, Drilling::any, 2, 1, false, offered::carbonSteels, offered::allThreadedRods},
    {vinylester, Drilling::any, 2, 1, false, offered::steelHCR70, offered::threadedRodsUpToM24},
    {vinylester, Drilling::any, 2, 1, false, offered::steelHCR50, offered::threadedRodsM27M30},
    {vinylester, Drilling::any, 1, 1, false, offered::carbonSteels, offered::crackedThreadedRods},
    {vinylester, Drilling::any, 1, 1, false, offered::steelHCR70, offered::crackedThreadedRodsUpToM24},
    {vinylester, Drilling::any, 1, 1, false, offered::steelHCR50, offered::threadedRodsM27M30},
    {epoxy, Drilling::hammerDrilling, 2, any, false, offered::carbonSteels, offered::allThreadedRods},
    {epoxy, Drilling::hammerDrilling, 2, any, false, offered::steelHCR70, offered::threadedRodsUpToM24},
    {epoxy, Drilling::hammerDrilling, 2, any, false, offered::steelHCR50, offered::threadedRodsM27M30},
    {epoxy, Drilling::hammerDrilling, 1, any, false, offered::carbonSteels, offered::crackedThreadedRods},
    {epoxy, Drilling::hammerDrilling, 1, any, false, offered::steelHCR70,
     offered::crackedThreadedRodsUpToM24},
    {epoxy, Drilling::hammerDrilling, 1, any, false, offered::steelHCR50, offered::threadedRodsM27M30},
    // The cored hole is certified for the same diameters whatever the grade, none chosen included.
    {epoxy, Drilling::carotato, any, any, false, {}, offered::coredThreadedRods},
    // The seismic epoxy in category C2: only M16, M20 and M24 carry C2 data, for both temperature
    // ranges and both hole conditions, and for every grade they know.
    {seismicEpoxy, Drilling::any, any, any, true, {}, offered::seismicC2ThreadedRods},
    // Otherwise the diameters whose steel data know the grade: M27 and M30 have none for stainless.
    {seismicEpoxy, Drilling::any, any, any, false, offered::seismicCarbonSteels, offered::allThreadedRods},
    {seismicEpoxy, Drilling::any, any, any, false, offered::seismicStainlessSteels,
     offered::threadedRodsUpToM24},
}};

struct DiameterChoices {
    std::string_view prodotto; // empty: none chosen
    int perforazione = 0;
    int condizione_cls = 0;
    int condizione_foro = 0;
    std::string_view steel; // the grade's text as the list shows it; empty: none chosen
    bool seismicC2 = false; // the seismic verification in category C2 (rods)
};

// The diameters that refill the list; nothing when the list is to stay as it is.
std::optional<std::span<const int>> offeredDiameters(FamilyKind window, const DiameterChoices& choices);

} // namespace tenacor::designer::catalogue
