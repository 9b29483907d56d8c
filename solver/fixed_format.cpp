#include "fixed_format.h"

#include <cmath>
#include <cstdio>

namespace solver {
namespace {

std::string fit(std::string text, int width) {
    const auto w = static_cast<std::size_t>(width);
    if (text.size() > w) return std::string(w, '*');
    return std::string(w - text.size(), ' ') + text;
}

// A number too wide for its field in fixed point: the exponent form with as many digits as the
// field holds with a blank before it ("2.833E+13" in ten characters), so that it stays apart from
// the field before; a list-directed read takes it as well.
std::string exponentText(double value, int width) {
    char buffer[64];
    for (const int room : {width - 1, width}) {
        for (int digits = 15; digits >= 0; --digits) {
            std::snprintf(buffer, sizeof buffer, "%.*E", digits, value);
            if (std::string(buffer).size() <= static_cast<std::size_t>(room)) return buffer;
        }
    }
    return buffer;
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
    if (text.size() > static_cast<std::size_t>(width)) text = exponentText(value, width);
    return fit(text, width);
}

bool finiteValues(std::initializer_list<double> values) {
    for (const double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

std::string integerField(long value, int width) {
    return fit(std::to_string(value), width);
}

std::string textField(const std::string& text, int width) {
    return fit(text, width);
}

} // namespace solver
