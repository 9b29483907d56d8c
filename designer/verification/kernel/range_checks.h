// The installation limits of the product that a design must respect before it is verified:
// embedment depth, member thickness, edge distances and spacings, in a fixed order. The first
// value outside its limits stops the verification with its warning and the focus on its box.
#pragma once

#include "platform/services/services.h"

#include <array>
#include <optional>
#include <string>

namespace tenacor::designer::verification {

// The input field that a failed check puts the focus on.
enum class RangeField { hef, h, c3, c4, c1, c2, s1, s2 };

struct RangeInput {
    bool embedmentFree = true; // false for the product whose embedment depth is fixed
    double hef = 0, h = 0;     // mm
    std::array<double, 4> c{}; // c1..c4 [mm]; 0: no edge
    double s1 = 0, s2 = 0;     // mm; 0: no spacing in that direction
    // The limits of the product; none when the box holds no number (the check then fails, as
    // a limit that cannot be read cannot be met).
    std::optional<double> hefmin, hefmax, hmin, cmin, smin;
    // The regional format in which a warning states a limit, as the limit's box shows it.
    services::RegionalFormat format;
};

struct RangeViolation {
    RangeField field;
    std::string title; // "Attenzione" / "Caution"
    std::string message;
};

// The first violation in the order: h_ef low, h_ef high, h, c3, c4, c1, c2, s1, s2; a value equal
// to its limit passes; an edge distance or spacing of 0 is not checked. The four edge distances
// share c_min and the spacings s_min, so their warnings name the box and the limit.
std::optional<RangeViolation> firstRangeViolation(const RangeInput& in, bool italian);

} // namespace tenacor::designer::verification
