#include "number_line.h"

#include "language.h"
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
    // What is wrong, after the box and its value; by the order of NumberLineFault.
    static constexpr TwoLanguages reasons[] = {
        {"non è un numero.", "is not a number."},
        {"non è scritto come la sua casella lo accetta: solo cifre, un punto o una virgola e il segno "
         "meno davanti.",
         "is not written as its box takes it: digits only, one point or comma and a minus sign in front."},
    };
    const TwoLanguages& reason = reasons[static_cast<std::size_t>(fault)];
    // A long value by its first characters: a file's line may hold anything.
    constexpr std::size_t longest = 24;
    const std::string value = std::string(text.substr(0, longest)) + (text.size() > longest ? "..." : "");
    return warningText(code,
                       "Il valore di " + std::string(box.italian) + " (" + value + ") " + reason.italian,
                       "The value of " + std::string(box.english) + " (" + value + ") " + reason.english);
}

} // namespace tenacor::common
