#include "number_line.h"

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

} // namespace tenacor::common
