#include "box_number.h"

#include "language.h"
#include "number_text.h"
#include "warning_box.h"

#include <cmath>

namespace tenacor::common {

std::optional<BoxNumberFault> boxNumberFault(std::string_view text, double limit) {
    // A text without a digit ("", "-", ".") is a number not yet typed: the completeness checks
    // ask for it as for an empty box.
    if (text.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    // The whole text in point form, no thousands separator: what the calculation's point reading
    // takes of it is then the text itself.
    const std::optional<double> value = boxValue(text);
    if (!value) {
        // A number in form whose value no double holds is too large, not a wrong text.
        return std::isinf(pointValue(text)) &&
                       text.find_first_not_of(" \t+-.0123456789eEdD") == std::string_view::npos
                   ? BoxNumberFault::beyondLimit
                   : BoxNumberFault::notANumber;
    }
    if (std::fabs(*value) > limit) return BoxNumberFault::beyondLimit;
    return std::nullopt;
}

std::string boxNumberMessage(BoxNumberFault fault, const BoxName& box, std::string_view text, double limit,
                             int code, const services::RegionalFormat& format) {
    constexpr std::size_t longestQuote = 24;
    const std::string quoted =
        text.size() > longestQuote ? std::string(text.substr(0, longestQuote)) + "..." : std::string(text);
    const std::string name = warningText(code, box.italian, box.english) + " (" + quoted + ")";
    if (fault == BoxNumberFault::notANumber)
        return warningText(code,
                           "Il valore di " + name + " non è un numero: correggerlo per eseguire il calcolo.",
                           "The value of " + name + " is not a number: correct it to run the calculation.");
    const std::string unit = *box.unit != '\0' ? std::string(" ") + box.unit : "";
    const std::string largest = fixedText(limit, 0, format, true) + unit;
    return warningText(
        code,
        "Il valore di " + name + " non può essere usato nel calcolo: in valore assoluto non può superare " +
            largest + ".",
        "The value of " + name + " cannot be used in the calculation: its magnitude may not exceed " +
            largest + ".");
}

forms::TextBox* refuseFirstBoxAtFault(forms::Program& program, std::span<const BoxToRead> boxes,
                                      double limit) {
    for (const BoxToRead& read : boxes) {
        if (!read.box->visible() || read.box->locked()) continue;
        const std::string text = read.box->text();
        const std::optional<BoxNumberFault> fault = boxNumberFault(text, limit);
        if (!fault) continue;
        const int code = lingua(program);
        showWarning(program, boxNumberMessage(*fault, read.name, text, limit, code,
                                              program.services().numberFormat()));
        return read.box;
    }
    return nullptr;
}

} // namespace tenacor::common
