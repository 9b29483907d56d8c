#include "fixed_format.h"

#include <cmath>
#include <cstdio>

namespace elaboratore {
namespace {

std::string fit(std::string text, int width) {
    const auto w = static_cast<std::size_t>(width);
    if (text.size() > w) return std::string(w, '*');
    return std::string(w - text.size(), ' ') + text;
}

} // namespace

std::string fixedField(double value, int width, int decimals) {
    if (std::isnan(value)) return fit("NaN", width);
    if (std::isinf(value)) return fit(value > 0 ? "Infinity" : "-Infinity", width);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (decimals == 0) text += '.';
    // The leading zero of a magnitude below 1 is optional and gives way when the field is full.
    if (text.size() > static_cast<std::size_t>(width)) {
        if (text.rfind("0.", 0) == 0) {
            text.erase(0, 1);
        } else if (text.rfind("-0.", 0) == 0) {
            text.erase(1, 1);
        }
    }
    return fit(text, width);
}

std::string integerField(long value, int width) {
    return fit(std::to_string(value), width);
}

std::string textField(const std::string& text, int width) {
    return fit(text, width);
}

} // namespace elaboratore
