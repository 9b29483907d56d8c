#include "box_number.h"

#include "language.h"
#include "number_text.h"
#include "warning_box.h"

#include <algorithm>
#include <cmath>

namespace tenacor::common {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view withoutBlanks(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// The two readings a text that reads like thousands may have, as the box would hold them: without
// the separator ("1000") and as a decimal with a fourth decimal ("1.0000").
std::pair<std::string, std::string> readingsOfThousands(std::string_view text) {
    std::string whole(withoutBlanks(text));
    std::string decimal = whole;
    std::replace(decimal.begin(), decimal.end(), ',', '.');
    whole.erase(std::remove_if(whole.begin(), whole.end(), [](char c) { return c == '.' || c == ','; }),
                whole.end());
    return {whole, decimal + "0"};
}

// Whether the digits of a number's text before its exponent hold one other than 0.
bool hasSignificantDigit(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find_first_of("eEdD"));
    return mantissa.find_first_of("123456789") != std::string_view::npos;
}

std::string belowLeastText(const std::string& name, BoxSign sign, const std::string& least, int code) {
    if (sign == BoxSign::positive)
        return warningText(code,
                           "Il valore di " + name +
                               " non può essere usato nel calcolo: deve essere maggiore di " + least + ".",
                           "The value of " + name +
                               " cannot be used in the calculation: it must be greater than " + least + ".");
    return warningText(code,
                       "Il valore di " + name +
                           " non può essere usato nel calcolo: non può essere minore di " + least + ".",
                       "The value of " + name +
                           " cannot be used in the calculation: it may not be less than " + least + ".");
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

bool readsLikeThousands(std::string_view text) {
    text = withoutBlanks(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const auto separator = text.find_first_of(".,");
    if (separator == std::string_view::npos || separator == 0 || text.front() == '0') return false;
    const std::string_view whole = text.substr(0, separator);
    const std::string_view after = text.substr(separator + 1);
    return std::all_of(whole.begin(), whole.end(), isDigit) && after.size() == 3 &&
           std::all_of(after.begin(), after.end(), isDigit);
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

std::optional<BoxNumberFault> typedNumberFault(std::string_view text, double limit, BoxSign sign) {
    if (const auto fault = boxNumberFault(text, limit, sign)) return fault;
    if (readsLikeThousands(text)) return BoxNumberFault::thousandsSeparator;
    return std::nullopt;
}

std::string boxNumberMessage(BoxNumberFault fault, const BoxName& box, std::string_view text, double limit,
                             int code, const services::RegionalFormat& format) {
    constexpr std::size_t longestQuote = 24;
    const std::string quoted =
        text.size() > longestQuote ? std::string(text.substr(0, longestQuote)) + "..." : std::string(text);
    const std::string name = warningText(code, box.italian, box.english) + " (" + quoted + ")";
    const std::string unit = *box.unit != '\0' ? std::string(" ") + box.unit : "";
    switch (fault) {
    case BoxNumberFault::notANumber:
        return warningText(code,
                           "Il valore di " + name + " non è un numero: correggerlo per eseguire il calcolo.",
                           "The value of " + name + " is not a number: correct it to run the calculation.");
    case BoxNumberFault::belowLeast:
        return belowLeastText(name, box.sign, fixedText(0, 0, format) + unit, code);
    case BoxNumberFault::thousandsSeparator: {
        const auto [whole, decimal] = readingsOfThousands(text);
        return warningText(
            code,
            "Il valore di " + name +
                " non può essere usato nel calcolo: un separatore seguito da tre cifre potrebbe "
                "separare le migliaia. Scrivere il numero senza separatore delle migliaia (" +
                whole + "), oppure con un quarto decimale (" + decimal + ") se ha tre decimali.",
            "The value of " + name +
                " cannot be used in the calculation: a separator followed by three digits may "
                "separate thousands. Type the number without a thousands separator (" +
                whole + "), or with a fourth decimal (" + decimal + ") if it has three decimals.");
    }
    case BoxNumberFault::tooSmall: {
        const std::string least = generalText(smallestMagnitude, format) + unit;
        return warningText(code,
                           "Il valore di " + name +
                               " non può essere usato nel calcolo: è troppo piccolo; un numero diverso da 0 "
                               "non può essere minore di " +
                               least + " in valore assoluto.",
                           "The value of " + name +
                               " cannot be used in the calculation: it is too small; a number other than 0 "
                               "may not be less than " +
                               least + " in magnitude.");
    }
    case BoxNumberFault::beyondLimit: break;
    }
    const std::string largest = fixedText(limit, 0, format, true) + unit;
    return warningText(
        code,
        "Il valore di " + name + " non può essere usato nel calcolo: in valore assoluto non può superare " +
            largest + ".",
        "The value of " + name + " cannot be used in the calculation: its magnitude may not exceed " +
            largest + ".");
}

std::string boxText(double value) {
    const std::string text = pointText(value);
    return readsLikeThousands(text) ? text + "0" : text;
}

std::optional<BoxRefusal> refuseFirstBoxAtFault(forms::Program& program, std::span<const BoxToRead> boxes,
                                                double limit) {
    for (const BoxToRead& read : boxes) {
        if (!read.box->visible() || read.box->locked()) continue;
        const std::string text = read.box->text();
        const std::optional<BoxNumberFault> fault = typedNumberFault(text, limit, read.name.sign);
        if (!fault) continue;
        std::string message = boxNumberMessage(*fault, read.name, text, limit, lingua(program),
                                               program.services().numberFormat());
        showWarning(program, message);
        return BoxRefusal{read.box, std::move(message)};
    }
    return std::nullopt;
}

} // namespace tenacor::common
