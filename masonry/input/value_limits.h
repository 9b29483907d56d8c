// The numbers that a verification reads from the input window: each a number as a whole, at most
// `largestBoxValue` in magnitude and not below the least value its formulas admit, or the
// verification does not start. The same names and least values serve the messages of the keys,
// of a paste and of a project file.
#pragma once

#include "common/box_number.h"
#include "platform/forms/program.h"

#include <string_view>

namespace tenacor::masonry::input {

// The magnitude no typed box may exceed, in the box's unit (mm, kN, kNm, N/mm²): beyond it nothing
// is a design value of an anchorage in masonry.
inline constexpr double largestBoxValue = 1e6;

// The name of a number box of the input window ("Text1": e1, mm, more than 0); nothing for a
// control that is not a number box.
const common::BoxName* masonryBoxName(std::string_view control);

// True when every box that the verification reads holds a number within the limits or is empty.
// Otherwise the first box at fault, in the order of the window, is named in a message box (its
// text kept) and takes the focus.
bool computableValues(forms::Program& program);

} // namespace tenacor::masonry::input
