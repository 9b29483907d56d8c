// The numbers of the input boxes as the calculation reads them, and the range the calculation can
// carry. A typed box holds point text (the key filter turns a comma into a point); a box the
// program wrote (locked: the fixed depth of the polyester product) holds the regional form of
// its value ("125,00" under an Italian format). Every reader of a box, the completeness check
// included, takes it by this one rule, so that a design reads the same under any format.
#pragma once

#include "common/box_number.h"
#include "platform/forms/forms.h"
#include "platform/services/services.h"

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::designer::input {

// The whole text of the box as a number by the box's rule; nothing when it is not one (an empty
// box included) or not finite.
std::optional<double> boxValue(const forms::TextBox& box, const services::RegionalFormat& format);

// The magnitude no box may exceed, in the box's unit (mm, kN or kNm): a kilometre, a meganewton,
// a meganewton-metre. Beyond it nothing is a design value, and products such as N x e could leave
// the range of the numbers the solver reads.
inline constexpr double largestBoxValue = 1e6;
// The least plate side, mm: a side that shows as 0,00 gives a plate without area.
inline constexpr double smallestPlateSide = 0.01;

// Whether the box holds a number whose magnitude exceeds `largestBoxValue`, a number of more
// digits than any double holds included: the calculation names such a box with its limit and
// keeps its text, where an empty or malformed box is asked for.
bool beyondLargestValue(const forms::TextBox& box, const services::RegionalFormat& format);
// A number read from a box, kept when its magnitude does not exceed `largestBoxValue`; nothing
// otherwise (nothing read included): what the calculation takes as a usable value.
std::optional<double> withinLargestValue(std::optional<double> value);
// A box that holds a number beyond `largestBoxValue` (see beyondLargestValue) is refused with the
// warning that names it with its limit (outOfRangeText): the warning, shown; nothing otherwise.
std::optional<std::string> refuseBeyondLargestValue(forms::Program& program, const forms::TextBox& box,
                                                    const services::RegionalFormat& format);

// The engineering name of a typed box ("eN1" for "Text19"), which the messages use; the control's
// own name for a box not listed.
std::string boxCaption(std::string_view control);
// The typed box of a control as the messages name it, with its unit and the least value its
// formulas admit (an empty name for a control that is no typed box).
common::BoxName boxName(std::string_view control);

// The first typed box of the input window, in the window's order, whose text a calculation cannot
// take (not a number, beyond `largestBoxValue`, below its least value, a text that reads like
// thousands), named in its message, which is shown, and given the focus; nothing when every box is
// fine. Locked and hidden boxes are left out: the program wrote them, or the design does not use
// them.
std::optional<common::BoxRefusal> refuseUnusableBox(forms::Form& window);

// The warnings that a box's value cannot be used, naming the box, in the warning's language and
// the regional format: a magnitude beyond `largestBoxValue`, a plate side below the least one. A
// long text is quoted by its first characters.
std::string outOfRangeText(forms::Program& program, std::string_view control, std::string_view text);
// The message of a fault of the box's text, naming the box.
std::string boxFaultText(forms::Program& program, common::BoxNumberFault fault, std::string_view control,
                         std::string_view text);
std::string plateSideText(forms::Program& program, std::string_view control, std::string_view text);

} // namespace tenacor::designer::input
