// The boxes of the tension detail window that show the projected areas of the tensioned anchors [cm²].
#pragma once

#include "designer/loads/detail_boxes.h"

#include <array>
#include <optional>

namespace tenacor::designer::areas {

using loads::DetailWindow;

inline constexpr loads::BoxAddress AcN_cono{DetailWindow::Tension, "Text11"};
inline constexpr loads::BoxAddress ApN_comb{DetailWindow::Tension, "Text5"};
inline constexpr loads::BoxAddress AcN_split{DetailWindow::Tension, "Text27"};

// The windows of one family that the projected areas read, and where they show their areas.
struct AreaWindows {
    const char* inputWindow; // edge distances, spacings
    base::FamilyKind family; // its certification window: characteristic spacings and edge distances
    // The areas of the tensioned members for cone, bond and splitting in cm², when the family shows
    // them at once; bars leave them to their verification.
    std::optional<std::array<loads::BoxAddress, 3>> shown;
};

inline constexpr AreaWindows rodAreas{"Ancoraggi1", base::FamilyKind::Rods,
                                      std::array{AcN_cono, ApN_comb, AcN_split}};
inline constexpr AreaWindows barAreas{"Barre1", base::FamilyKind::Bars, std::nullopt};

} // namespace tenacor::designer::areas
