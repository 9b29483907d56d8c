// The numbers that a verification reads from the input window: each a number as a whole and at
// most `largestBoxValue` in magnitude, or the verification does not start.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::masonry::input {

// The magnitude no typed box may exceed, in the box's unit (mm, kN, kNm, N/mm²): beyond it nothing
// is a design value of an anchorage in masonry.
inline constexpr double largestBoxValue = 1e6;

// True when every box that the verification reads holds a number within the limit or is empty.
// Otherwise the first box at fault, in the order of the window, is named in a message box (its
// text kept) and takes the focus.
bool valori_calcolabili(forms::Program& program);

} // namespace tenacor::masonry::input
