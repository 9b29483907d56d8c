// The line of a number box in a project file: Open puts into the box only what the box would take
// from its keys. A value that is no number ("NaN", "inf", "12abc") or that no key could write
// ("1E5") is never read for its leading digits, never opens as an empty box, and never becomes the
// box's text: the file is refused, naming its line, the box and the value as the file holds it.
#pragma once

#include "box_number.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tenacor::common {

enum class NumberLineFault {
    notANumber, // the value is not one number as a whole
    notAsTyped, // a number that the box's keys cannot write: an exponent, a "+", a misplaced sign
};

// Whether the box's key filter takes a whole text typed key by key into the empty box.
using TakenFromKeys = std::function<bool(std::string_view)>;

// The fault of the value of a number box's line (trimmed, a comma turned into the point); none when
// the box takes it from its keys. An empty value is a box left empty; a sign or a point alone is
// what the keys write before the digits. A number in form with more digits than any double holds
// is taken as the keys take it, for the calculation to name as beyond its limit.
std::optional<NumberLineFault> numberLineFault(std::string_view value, const TakenFromKeys& takes);

// The reason that a refused line gives is numberLineReason (project_refusal.h).

} // namespace tenacor::common
