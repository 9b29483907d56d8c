#include "field_rules.h"

#include "common/number_text.h"

#include <algorithm>

namespace tenacor::rebar::input {

namespace {

struct Range {
    ClampRule rule;
    double lower;
    const char* lowerText;
    std::optional<double> upper;
    const char* upperText;
};

constexpr Range ranges[] = {
    {ClampRule::controlla_copriferro, 20, "20", std::nullopt, ""},
    {ClampRule::controlla_alfa3, 0.7, "0.7", 1.0, "1"},
    {ClampRule::controlla_angolo, 22, "22", 45.0, "45"},
};

// Products by their spacing rule: at least `least` mm and `times` diameters.
struct SpacingRule {
    const char* prodotto;
    double least; // mm
    double times;
};

constexpr SpacingRule spacingRules[] = {
    {"Tenacor RX 720", 50, 5},
    {"Tenacor ZR LS", 50, 5},
    {"Tenacor RX 910 Quake", 40, 4},
};

} // namespace

std::optional<std::string> clampedText(ClampRule rule, std::string_view text) {
    const double value = common::pointValue(text);
    for (const Range& range : ranges) {
        if (range.rule != rule) continue;
        if (value < range.lower) return std::string(range.lowerText);
        if (range.upper && value > *range.upper) return std::string(range.upperText);
    }
    return std::nullopt;
}

std::optional<double> minimumSpacing(std::string_view prodotto, double d) {
    for (const SpacingRule& r : spacingRules)
        if (prodotto == r.prodotto) return std::max(r.least, r.times * d);
    return std::nullopt;
}

} // namespace tenacor::rebar::input
