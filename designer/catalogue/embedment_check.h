// The embedment-depth check of an input window and the minimum member thickness that follows from
// the accepted depth: h_min = h_ef + an offset by product, diameter and, for the epoxy, drilling
// method, raised to 100 mm for the small diameters where the certificate says so.
#pragma once

#include "designer/catalogue/kernel/products.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tenacor::designer::catalogue {

struct HminOffset {
    int d;           // mm
    double offset;   // mm over h_ef
    bool minimum100; // h_min is at least 100 mm
};

struct OffsetColumn {
    FamilyKind window;
    std::string_view prodotto;
    Drilling perforazione;
    std::span<const HminOffset> items;
};

namespace offsets {
// Rods from M16 up: twice the drill-hole diameter, which is 30 mm (not 32) for the seismic epoxy's M27.
inline constexpr std::array<HminOffset, 8> anchorages{{
    {8, 30, true},
    {10, 30, true},
    {12, 30, true},
    {16, 36, false},
    {20, 48, false},
    {24, 56, false},
    {27, 64, false},
    {30, 70, false},
}};
// The epoxy in cored holes: the diameters it is certified for, with the hammer-drilling offsets.
inline constexpr std::array<HminOffset, 5> coredAnchorages{{
    {10, 30, true},
    {12, 30, true},
    {16, 36, false},
    {20, 48, false},
    {24, 56, false},
}};
inline constexpr std::array<HminOffset, 8> seismicAnchorages{{
    {8, 30, true},
    {10, 30, true},
    {12, 30, true},
    {16, 36, false},
    {20, 48, false},
    {24, 56, false},
    {27, 60, false},
    {30, 70, false},
}};
// Bars: the 100 mm floor holds for 8 and 10 mm only; a 12 mm bar takes h_ef + 32 even below 100.
inline constexpr std::array<HminOffset, 9> bars{{
    {8, 30, true},
    {10, 30, true},
    {12, 32, false},
    {14, 36, false},
    {16, 40, false},
    {20, 48, false},
    {25, 64, false},
    {28, 70, false},
    {32, 80, false},
}};
inline constexpr std::array<HminOffset, 6> coredBars{{
    {10, 30, true},
    {12, 32, false},
    {14, 36, false},
    {16, 40, false},
    {20, 48, false},
    {25, 64, false},
}};
} // namespace offsets

// The polyester product has no column: its member thickness is fixed by its installation record.
inline constexpr std::array<OffsetColumn, 7> hminOffsetTable{{
    {FamilyKind::Rods, vinylester, Drilling::any, offsets::anchorages},
    {FamilyKind::Rods, epoxy, Drilling::hammerDrilling, offsets::anchorages},
    {FamilyKind::Rods, epoxy, Drilling::carotato, offsets::coredAnchorages},
    {FamilyKind::Rods, seismicEpoxy, Drilling::any, offsets::seismicAnchorages},
    {FamilyKind::Bars, vinylester, Drilling::any, offsets::bars},
    {FamilyKind::Bars, epoxy, Drilling::hammerDrilling, offsets::bars},
    {FamilyKind::Bars, epoxy, Drilling::carotato, offsets::coredBars},
}};

// h_min in mm for the depth h_ef; nothing where the table has no entry.
std::optional<double> minimumThickness(FamilyKind window, std::string_view prodotto, int perforazione,
                                       double d, double h_ef);

// The products whose embedment range the check enforces on the window.
bool verifiedInterval(FamilyKind window, std::string_view prodotto);

} // namespace tenacor::designer::catalogue
