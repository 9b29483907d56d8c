#include "cell_value.h"

#include "common/number_text.h"

namespace tenacor::report {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t i) {
    std::size_t n = 0;
    while (i + n < text.size() && isDigit(text[i + n]))
        ++n;
    return n;
}

std::string decimalsPattern(std::string pattern, std::size_t decimals) {
    if (decimals > 0) pattern += "." + std::string(decimals, '0');
    return pattern;
}

} // namespace

std::optional<NumberCell> numberOfBoxText(std::string_view text, const services::RegionalFormat& format) {
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    // The whole part: plain digits, or groups of three after one to three digits.
    const std::size_t lead = digitsFrom(text, i);
    if (lead == 0) return std::nullopt;
    i += lead;
    bool grouped = false;
    while (i < text.size() && text[i] == format.groupSeparator && lead <= 3 && digitsFrom(text, i + 1) == 3) {
        grouped = true;
        i += 4;
    }
    std::size_t decimals = 0;
    if (i < text.size() && text[i] == format.decimalSeparator) {
        decimals = digitsFrom(text, i + 1);
        if (decimals == 0) return std::nullopt;
        i += 1 + decimals;
    }
    if (i != text.size()) return std::nullopt;
    const auto value = common::regionalValue(text, format);
    if (!value) return std::nullopt;
    return NumberCell{*value, decimalsPattern(grouped ? "#,##0" : "0", decimals)};
}

std::optional<NumberCell> numberOfPointText(std::string_view text) {
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    const std::size_t whole = digitsFrom(text, i);
    i += whole;
    std::size_t decimals = 0;
    if (i < text.size() && text[i] == '.') {
        decimals = digitsFrom(text, i + 1);
        i += 1 + decimals;
    }
    if (whole + decimals == 0 || i != text.size()) return std::nullopt;
    const auto value = common::boxValue(text);
    if (!value) return std::nullopt;
    return NumberCell{*value, decimalsPattern("0", decimals)};
}

} // namespace tenacor::report
