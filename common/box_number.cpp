#include "box_number.h"

#include "language.h"
#include "number_text.h"
#include "warning_box.h"

#include <cmath>

namespace tenacor::common {

namespace {

// Whether the digits of a number's text before its exponent hold one other than 0.
bool hasSignificantDigit(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find_first_of("eEdD"));
    return mantissa.find_first_of("123456789") != std::string_view::npos;
}

std::string belowLeastText(const std::string& subjectIt, const std::string& subjectEn, BoxSign sign,
                           const std::string& least, int code) {
    if (sign == BoxSign::positive)
        return warningText(
            code, subjectIt + " non può essere usato nel calcolo: deve essere maggiore di " + least + ".",
            subjectEn + " cannot be used in the calculation: it must be greater than " + least + ".");
    return warningText(
        code, subjectIt + " non può essere usato nel calcolo: non può essere minore di " + least + ".",
        subjectEn + " cannot be used in the calculation: it may not be less than " + least + ".");
}

constexpr std::size_t longestQuote = 24;

std::string quoted(const std::string& text) {
    return text.size() > longestQuote ? text.substr(0, longestQuote) + "..." : text;
}

// The message of a fault said of a subject: "Il valore di e1 (-5)" in a window, "il valore (-5)" of
// a file's line.
std::string faultText(BoxNumberFault fault, const BoxName& box, const std::string& subjectIt,
                      const std::string& subjectEn, double limit, int code,
                      const services::RegionalFormat& format) {
    const std::string unit = *box.unit != '\0' ? std::string(" ") + box.unit : "";
    switch (fault) {
    case BoxNumberFault::notANumber:
        return warningText(code, subjectIt + " non è un numero: correggerlo per eseguire il calcolo.",
                           subjectEn + " is not a number: correct it to run the calculation.");
    case BoxNumberFault::belowLeast:
        return belowLeastText(subjectIt, subjectEn, box.sign, fixedText(0, 0, format) + unit, code);
    case BoxNumberFault::tooSmall: {
        const std::string least = generalText(smallestMagnitude, format) + unit;
        return warningText(code,
                           subjectIt +
                               " non può essere usato nel calcolo: è troppo piccolo; un numero diverso da 0 "
                               "non può essere minore di " +
                               least + " in valore assoluto.",
                           subjectEn +
                               " cannot be used in the calculation: it is too small; a number other than 0 "
                               "may not be less than " +
                               least + " in magnitude.");
    }
    case BoxNumberFault::beyondLimit: break;
    }
    const std::string largest = fixedText(limit, 0, format, format.groupSeparator != '\0') + unit;
    return warningText(
        code,
        subjectIt + " non può essere usato nel calcolo: in valore assoluto non può superare " + largest + ".",
        subjectEn + " cannot be used in the calculation: its magnitude may not exceed " + largest + ".");
}

} // namespace

const BoxName* namedBox(std::span<const NamedBox> boxes, std::string_view control) {
    for (const NamedBox& box : boxes)
        if (control == box.control) return &box.name;
    return nullptr;
}

bool belowNumberRange(std::string_view text) {
    const std::optional<double> value = boxValue(text);
    return value && std::fabs(*value) < smallestMagnitude && hasSignificantDigit(text);
}

std::optional<BoxNumberFault> boxNumberFault(std::string_view text, double limit, BoxSign sign) {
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
    if (belowNumberRange(text)) return BoxNumberFault::tooSmall;
    if (sign != BoxSign::any && *value < 0) return BoxNumberFault::belowLeast;
    return std::nullopt;
}

std::string boxNumberMessage(BoxNumberFault fault, const BoxName& box, std::string_view text, double limit,
                             int code, const services::RegionalFormat& format) {
    const std::string name =
        warningText(code, box.italian, box.english) + " (" + quoted(shownNumber(text, format)) + ")";
    return faultText(fault, box, "Il valore di " + name, "The value of " + name, limit, code, format);
}

std::string boxValueFaultText(BoxNumberFault fault, const BoxName& box, std::string_view value, double limit,
                              int code, const services::RegionalFormat& format) {
    const std::string shown = "(" + quoted(std::string(value)) + ")";
    return faultText(fault, box, "il valore " + shown, "the value " + shown, limit, code, format);
}

std::string boxText(double value) {
    return pointText(value);
}

std::optional<BoxRefusal> refuseFirstBoxAtFault(forms::Program& program, std::span<const BoxToRead> boxes,
                                                double limit) {
    for (const BoxToRead& read : boxes) {
        if (!read.box->visible() || read.box->locked()) continue;
        const std::string text = read.box->text();
        const std::optional<BoxNumberFault> fault = boxNumberFault(text, limit, read.name.sign);
        if (!fault) continue;
        std::string message = boxNumberMessage(*fault, read.name, text, limit, lingua(program),
                                               program.services().numberFormat());
        showWarning(program, message);
        return BoxRefusal{read.box, std::move(message)};
    }
    return std::nullopt;
}

} // namespace tenacor::common
