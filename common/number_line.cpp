#include "number_line.h"

#include "warning_box.h"

#include <limits>

namespace tenacor::common {

std::optional<NumberLineFault> numberLineFault(std::string_view value, const TakenFromKeys& takes) {
    if (value.empty()) return std::nullopt;
    // "-" or ".": the first keys of a number, kept as typed for the completeness check to ask for.
    if (value.find_first_of("0123456789") == std::string_view::npos)
        return takes(value) ? std::nullopt : std::optional(NumberLineFault::notANumber);
    if (boxNumberFault(value, std::numeric_limits<double>::infinity()) == BoxNumberFault::notANumber)
        return NumberLineFault::notANumber;
    if (!takes(value)) return NumberLineFault::notAsTyped;
    return std::nullopt;
}

std::string numberLineMessage(NumberLineFault fault, const BoxName& box, std::string_view text, int code) {
    constexpr std::size_t longestQuote = 24;
    const std::string quoted =
        text.size() > longestQuote ? std::string(text.substr(0, longestQuote)) + "..." : std::string(text);
    const std::string name = warningText(code, box.italian, box.english) + " (" + quoted + ")";
    if (fault == NumberLineFault::notAsTyped)
        return warningText(code,
                           "Il valore di " + name +
                               " non è scritto come la sua casella lo accetta: solo cifre, un punto o "
                               "una virgola e il segno meno davanti.",
                           "The value of " + name +
                               " is not written as its box takes it: digits only, one point or comma "
                               "and a minus sign in front.");
    return warningText(code, "Il valore di " + name + " non è un numero.",
                       "The value of " + name + " is not a number.");
}

} // namespace tenacor::common
