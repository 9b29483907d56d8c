// Which diameters the diameter list offers, by the hole condition, the product, the drilling
// method, the concrete state and, for rods, the steel grade and the seismic category: the diameters
// that the product's certificate covers for that use. Every refill leaves the list on its heading,
// so a diameter is applied only when the user chooses one.
#pragma once

#include "input_controls.h"
#include "products.h"
#include "temperature_steel_lists.h"

#include <array>
#include <span>
#include <string_view>

namespace tenacor::designer::catalogue {

// A key that any chosen item satisfies (the heading never does).
inline constexpr int qualsiasi = -1;

struct BarDiameterRule {
    int condizione_foro; // position, or `qualsiasi`
    std::string_view prodotto;
    Drilling perforazione;
    int condizione_cls;            // position, or `qualsiasi`
    std::span<const int> diametri; // mm
};

struct RodDiameterRule {
    std::string_view prodotto;
    Drilling perforazione;
    int condizione_cls;                    // position, or `qualsiasi`
    int condizione_foro;                   // position, or `qualsiasi`
    bool solo_sismica_C2;                  // holds only with the seismic verification in category C2
    std::span<const BilingualText> acciai; // the grades it holds for; empty: the grade is not looked at
    std::span<const int> diametri;         // mm; empty: no diameter is certified
};

namespace offerte {
inline constexpr std::array<int, 9> barre_tutte{8, 10, 12, 14, 16, 20, 25, 28, 32};
inline constexpr std::array<int, 5> barre_immerso{8, 10, 12, 14, 16};
inline constexpr std::array<int, 7> barre_fessurato{12, 14, 16, 20, 25, 28, 32};
inline constexpr std::array<int, 3> barre_fessurato_immerso{12, 14, 16};
inline constexpr std::array<int, 6> barre_carotato{10, 12, 14, 16, 20, 25};

inline constexpr std::array<int, 8> barre_filettate_tutte{8, 10, 12, 16, 20, 24, 27, 30};
inline constexpr std::array<int, 6> barre_filettate_fino_M24{8, 10, 12, 16, 20, 24};
inline constexpr std::array<int, 2> barre_filettate_M27_M30{27, 30};
inline constexpr std::array<int, 6> barre_filettate_fessurato{12, 16, 20, 24, 27, 30};
inline constexpr std::array<int, 4> barre_filettate_fessurato_fino_M24{12, 16, 20, 24};
inline constexpr std::array<int, 5> barre_filettate_carotato{10, 12, 16, 20, 24};
// The seismic epoxy's diameters whose data carry category C2 values.
inline constexpr std::array<int, 3> barre_filettate_sismico_C2{16, 20, 24};

inline constexpr std::array<BilingualText, 3> acciai_al_carbonio{acciai::classe_4_6, acciai::classe_5_8,
                                                                 acciai::classe_8_8};
inline constexpr std::array<BilingualText, 1> acciaio_HCR_70{acciai::A4_HCR_70};
inline constexpr std::array<BilingualText, 1> acciaio_HCR_50{acciai::A4_HCR_50};
inline constexpr std::array<BilingualText, 2> acciai_sismico_al_carbonio{acciai::classe_5_8,
                                                                         acciai::classe_8_8};
inline constexpr std::array<BilingualText, 2> acciai_sismico_inox{acciai::A4_HCR_70, acciai::A4_80};
} // namespace offerte

// Bars: the first row that holds refills the list; no two rows can hold together.
inline constexpr std::array<BarDiameterRule, 7> regole_diametri_barre{{
    {1, vinilestere, Drilling::qualsiasi, 2, offerte::barre_tutte},
    {2, vinilestere, Drilling::qualsiasi, 2, offerte::barre_immerso},
    {1, vinilestere, Drilling::qualsiasi, 1, offerte::barre_fessurato},
    {2, vinilestere, Drilling::qualsiasi, 1, offerte::barre_fessurato_immerso},
    {qualsiasi, epossidico, Drilling::rotopercussione, 2, offerte::barre_tutte},
    {qualsiasi, epossidico, Drilling::rotopercussione, 1, offerte::barre_fessurato},
    {qualsiasi, epossidico, Drilling::carotato, qualsiasi, offerte::barre_carotato},
}};

// Threaded rods: the first row that holds refills the list. M8 and M10 are certified in non-cracked
// concrete only; the stainless A4/HCR-70 up to M24 and A4/HCR-50 for M27 and M30.
inline constexpr std::array<RodDiameterRule, 17> regole_diametri_ancoraggi{{
    {vinilestere, Drilling::qualsiasi, qualsiasi, 2, false, {}, {}}, // no diameter in a flooded hole
    {vinilestere, Drilling::qualsiasi, 2, 1, false, offerte::acciai_al_carbonio,
     offerte::barre_filettate_tutte},
    {vinilestere, Drilling::qualsiasi, 2, 1, false, offerte::acciaio_HCR_70,
     offerte::barre_filettate_fino_M24},
    {vinilestere, Drilling::qualsiasi, 2, 1, false, offerte::acciaio_HCR_50,
     offerte::barre_filettate_M27_M30},
    {vinilestere, Drilling::qualsiasi, 1, 1, false, offerte::acciai_al_carbonio,
     offerte::barre_filettate_fessurato},
    {vinilestere, Drilling::qualsiasi, 1, 1, false, offerte::acciaio_HCR_70,
     offerte::barre_filettate_fessurato_fino_M24},
    {vinilestere, Drilling::qualsiasi, 1, 1, false, offerte::acciaio_HCR_50,
     offerte::barre_filettate_M27_M30},
    {epossidico, Drilling::rotopercussione, 2, qualsiasi, false, offerte::acciai_al_carbonio,
     offerte::barre_filettate_tutte},
    {epossidico, Drilling::rotopercussione, 2, qualsiasi, false, offerte::acciaio_HCR_70,
     offerte::barre_filettate_fino_M24},
    {epossidico, Drilling::rotopercussione, 2, qualsiasi, false, offerte::acciaio_HCR_50,
     offerte::barre_filettate_M27_M30},
    {epossidico, Drilling::rotopercussione, 1, qualsiasi, false, offerte::acciai_al_carbonio,
     offerte::barre_filettate_fessurato},
    {epossidico, Drilling::rotopercussione, 1, qualsiasi, false, offerte::acciaio_HCR_70,
     offerte::barre_filettate_fessurato_fino_M24},
    {epossidico, Drilling::rotopercussione, 1, qualsiasi, false, offerte::acciaio_HCR_50,
     offerte::barre_filettate_M27_M30},
    // The cored hole is certified for the same diameters whatever the grade, none chosen included.
    {epossidico, Drilling::carotato, qualsiasi, qualsiasi, false, {}, offerte::barre_filettate_carotato},
    // The seismic epoxy in category C2: only M16, M20 and M24 carry C2 data, for both temperature
    // ranges and both hole conditions, and for every grade they know.
    {epossidico_sismico,
     Drilling::qualsiasi,
     qualsiasi,
     qualsiasi,
     true,
     {},
     offerte::barre_filettate_sismico_C2},
    // Otherwise the diameters whose steel data know the grade: M27 and M30 have none for stainless.
    {epossidico_sismico, Drilling::qualsiasi, qualsiasi, qualsiasi, false,
     offerte::acciai_sismico_al_carbonio, offerte::barre_filettate_tutte},
    {epossidico_sismico, Drilling::qualsiasi, qualsiasi, qualsiasi, false, offerte::acciai_sismico_inox,
     offerte::barre_filettate_fino_M24},
}};

struct DiameterChoices {
    std::string_view prodotto; // empty: none chosen
    int perforazione = 0;
    int condizione_cls = 0;
    int condizione_foro = 0;
    std::string_view acciaio; // the grade's text as the list shows it; empty: none chosen
    bool seismicC2 = false;   // the seismic verification in category C2 (rods)
};

// The diameters that refill the list; nothing when the list is to stay as it is.
std::optional<std::span<const int>> diametri_offerti(FamilyKind finestra, const DiameterChoices& scelte);

} // namespace tenacor::designer::catalogue
