#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tenacor::common {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number as digits and the exponent of its first digit: value = 0.d1d2d3... x 10^(point).
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    int point = 0;
};

// The value to 15 significant digits, the last one rounded to the nearest: the decimal form that
// every format rounds further, as a spreadsheet does, so that binary noise below the 15th digit
// never decides a half (0.805 is 0.80499999999999994... in binary and still rounds to 0.81).
Decimal significant15(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (isDigit(text[i])) d.digits += text[i];
    d.point = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps `decimals` digits after the point, an exact half of what is cut rounding away from zero.
Decimal roundDecimals(Decimal d, int decimals) {
    const int keep = d.point + decimals;
    if (keep < 0 || d.digits.empty()) {
        d.digits.clear();
        return d;
    }
    if (keep >= static_cast<int>(d.digits.size())) return d;
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Digit at position i of the decimal (0 is the first digit after... the leading one at `point`).
char digitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)]
                                                                   : '0';
}

std::string integerDigits(const Decimal& d) {
    std::string digits;
    for (int i = 0; i < d.point; ++i)
        digits += digitAt(d, i);
    return digits;
}

std::string group(const std::string& digits, char separator) {
    std::string grouped;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += separator;
        grouped += digits[static_cast<std::size_t>(i)];
    }
    return grouped;
}

std::string fixedDecimal(double value, int decimals, char decimalSeparator,
                         std::optional<char> groupSeparator, bool leadingZero) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    const Decimal d = roundDecimals(significant15(value), decimals);
    std::string whole = integerDigits(d);
    if (whole.empty() && leadingZero) whole = "0";
    if (groupSeparator) whole = group(whole, *groupSeparator);
    std::string text = (d.negative && !d.digits.empty()) ? "-" : "";
    text += whole;
    if (decimals > 0) {
        text += decimalSeparator;
        for (int i = 0; i < decimals; ++i)
            text += digitAt(d, d.point + i);
    }
    return text;
}

std::string generalWithSeparator(double value, char separator, bool leadingZero, int digits = 15) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    Decimal d = significant15(value);
    if (!d.digits.empty() && digits < 15) d = roundDecimals(d, digits - d.point);
    if (d.digits.empty()) return "0";
    std::string text = d.negative ? "-" : "";
    const int exponent = d.point - 1;
    if (exponent < -4 || exponent >= 15) {
        text += d.digits[0];
        if (d.digits.size() > 1) text += separator + d.digits.substr(1);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return text + buffer;
    }
    std::string whole = integerDigits(d);
    if (whole.empty() && leadingZero) whole = "0";
    text += whole;
    if (static_cast<int>(d.digits.size()) > d.point) {
        text += separator;
        for (int i = d.point; i < static_cast<int>(d.digits.size()); ++i)
            text += digitAt(d, i);
    }
    return text;
}

// Reads an optional exponent (E or D, optional sign, digits) at `i`, skipping blanks as `skip` says.
template <typename Skip>
std::string exponentPart(std::string_view text, std::size_t& i, Skip skip) {
    std::size_t j = i;
    skip(j);
    if (j >= text.size() || (text[j] != 'E' && text[j] != 'e' && text[j] != 'D' && text[j] != 'd')) return {};
    ++j;
    skip(j);
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        exponent += text[j++];
        skip(j);
    }
    bool any = false;
    while (j < text.size() && isDigit(text[j])) {
        exponent += text[j++];
        any = true;
        skip(j);
    }
    if (!any) return {};
    i = j;
    return exponent;
}

// Whether a number in point form ("-0.00012e-5": sign, digits, point, exponent) is below 1 in
// magnitude: the power of ten of its first significant digit, with the exponent, is negative.
bool belowOne(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return true;
    const long long wholeDigits =
        static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
    long long power = first < static_cast<std::size_t>(wholeDigits)
                          ? wholeDigits - static_cast<long long>(first) - 1
                          : wholeDigits - static_cast<long long>(first);
    if (e != std::string_view::npos) {
        std::string_view exponent = number.substr(e + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
            exponent.remove_prefix(1);
        // Far beyond the range of a double either way; the bound keeps the sum from overflowing.
        constexpr long long bound = 1'000'000'000;
        long long value = 0;
        for (const char c : exponent)
            value = std::min(bound, value * 10 + (c - '0'));
        power += negative ? -value : value;
    }
    return power < 0;
}

// The C library's readings follow the process locale, which a desktop toolkit sets from the
// user's settings (an Italian desktop would read "1.5" as 1); this one reads a point always.
double decimalValue(std::string number) {
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the double range: as large as a double gets, with its sign; a tiny value is 0,
        // written with an exponent (1e-400) or without one ("0." and 400 zeros and a 1).
        const bool negative = !number.empty() && number[0] == '-';
        if (belowOne(number)) return 0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

} // namespace

double pointValue(std::string_view text) {
    std::size_t i = 0;
    const auto skip = [&](std::size_t& at) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    };
    skip(i);
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
        skip(i);
    }
    bool digits = false;
    bool point = false;
    while (i < text.size()) {
        const char c = text[i];
        if (isDigit(c)) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
        ++i;
        skip(i);
    }
    if (!digits) return 0;
    number += exponentPart(text, i, skip);
    return decimalValue(number);
}

std::optional<double> regionalValue(std::string_view text, const RegionalFormat& format) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const std::string_view body = text.substr(begin, end - begin);
    std::size_t i = 0;
    std::string number;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) number += body[i++];
    bool digits = false;
    // Thousands separators may stand among the digits of the whole part, not first.
    while (i < body.size() && (isDigit(body[i]) || (body[i] == format.groupSeparator && digits))) {
        if (isDigit(body[i])) {
            number += body[i];
            digits = true;
        }
        ++i;
    }
    if (i < body.size() && body[i] == format.decimalSeparator) {
        number += '.';
        ++i;
        while (i < body.size() && isDigit(body[i])) {
            number += body[i++];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    number += exponentPart(body, i, [](std::size_t&) {});
    if (i != body.size()) return std::nullopt;
    const double value = decimalValue(number);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string shownNumber(std::string_view text, const RegionalFormat& format) {
    std::string shown(text);
    const std::size_t start = !shown.empty() && shown[0] == '-' ? 1 : 0;
    const std::size_t point = shown.find('.');
    const bool number = std::any_of(shown.begin(), shown.end(), isDigit) &&
                        std::all_of(shown.begin() + static_cast<std::ptrdiff_t>(start), shown.end(),
                                    [](char c) { return isDigit(c) || c == '.'; }) &&
                        (point == std::string::npos || shown.find('.', point + 1) == std::string::npos);
    if (number && point != std::string::npos) shown[point] = format.decimalSeparator;
    return shown;
}

std::string fixedText(double value, int decimals, const RegionalFormat& format, bool grouping) {
    return fixedDecimal(value, decimals, format.decimalSeparator,
                        grouping ? std::optional<char>(format.groupSeparator) : std::nullopt, true);
}

std::string fixedTextTrimmed(double value, int decimals, const RegionalFormat& format) {
    std::string text = fixedText(value, decimals, format);
    if (decimals > 0) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == format.decimalSeparator) text.pop_back();
    }
    return text;
}

std::string decimalsWithoutLeadingZero(double value, int decimals) {
    return fixedDecimal(value, decimals, '.', std::nullopt, false);
}

std::string generalText(double value, const RegionalFormat& format) {
    return generalWithSeparator(value, format.decimalSeparator, true);
}

std::string generalText(double value, const RegionalFormat& format, int significantDigits) {
    return generalWithSeparator(value, format.decimalSeparator, true, std::clamp(significantDigits, 1, 15));
}

double fixedValue(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    return pointValue(fixedDecimal(value, decimals, '.', std::nullopt, true));
}

std::string pointText(double value) {
    return generalWithSeparator(value, '.', true);
}

std::string printedNumber(double value) {
    std::string text = generalWithSeparator(value, '.', false);
    if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
    return text + ' ';
}

} // namespace tenacor::common
