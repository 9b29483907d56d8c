#include "rebar/calculation/shown_value.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tenacor::rebar::calculation {

double shownValue(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    char buffer[400];
    // Shortest form that reads back as the same double, in fixed notation.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (error != std::errc{}) return value;
    std::string digits(buffer, end);
    const auto point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string{} : digits.substr(point + 1);
    if (static_cast<int>(fraction.size()) <= decimals) return value;
    const bool roundUp = fraction[static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    const std::size_t wholeSize = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = kept.substr(0, wholeSize);
    if (decimals > 0) text += "." + kept.substr(wholeSize);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return value < 0 ? -result : result;
}

} // namespace tenacor::rebar::calculation
