// The number boxes of the rebar input window as the messages name them, with the unit of each and
// the least value that the formulas reading it admit: the calculation, the keys, a paste and a
// project file refuse a box by the same names.
#pragma once

#include "common/box_number.h"

#include <string_view>

namespace tenacor::rebar::input {

// The magnitude no typed box may exceed, in the box's unit (mm, kN, kNm, degrees, N/mm²).
inline constexpr double largestBoxValue = 1e6;

// The name of the box of a control ("Text24"); nothing for a control that is not a number box.
const common::BoxName* boxName(std::string_view control);

} // namespace tenacor::rebar::input
