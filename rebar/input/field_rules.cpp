#include "field_rules.h"

#include "common/number_text.h"
#include "common/replacement_note.h"

#include <algorithm>

namespace tenacor::rebar::input {

namespace {

// One bound of a rule: the limit as the box holds it, and its symbol.
struct Bound {
    double value;
    const char* text;
    const char* symbol;
};

struct Range {
    ClampRule rule;
    const char* unit;
    Bound lower;
    std::optional<Bound> upper;
};

const Range ranges[] = {
    {ClampRule::controlla_copriferro, "mm", {20, "20", "c_min"}, std::nullopt},
    {ClampRule::controlla_alfa3, "", {0.7, "0.7", "α3,min"}, Bound{1.0, "1", "α3,max"}},
    {ClampRule::controlla_angolo, "°", {22, "22", "θ_min"}, Bound{45, "45", "θ_max"}},
};

// What a value beyond a bound is, after the place of its box ("...: copriferro").
constexpr const char* belowItalian = " minore del valore minimo";
constexpr const char* belowEnglish = " is less than the minimum value";
constexpr const char* aboveItalian = " maggiore del valore massimo";
constexpr const char* aboveEnglish = " is greater than the maximum value";

const Range& rangeOf(ClampRule rule) {
    return *std::find_if(std::begin(ranges), std::end(ranges),
                         [rule](const Range& r) { return r.rule == rule; });
}

// The bound that `text` passes, or nothing when it is in range.
const Bound* passedBound(const Range& range, std::string_view text) {
    const double value = common::pointValue(text);
    if (value < range.lower.value) return &range.lower;
    if (range.upper && value > range.upper->value) return &*range.upper;
    return nullptr;
}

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

double leastSpacing(const SpacingRule& rule, double d) {
    return std::max(rule.least, rule.times * d);
}

const SpacingRule* spacingRuleOf(std::string_view prodotto) {
    for (const SpacingRule& r : spacingRules)
        if (prodotto == r.prodotto) return &r;
    return nullptr;
}

} // namespace

std::optional<std::string> clampedText(ClampRule rule, std::string_view text) {
    if (const Bound* bound = passedBound(rangeOf(rule), text)) return std::string(bound->text);
    return std::nullopt;
}

std::optional<std::string> replacementWarning(ClampRule rule, std::string_view text, int code,
                                              const services::RegionalFormat& format,
                                              std::string_view place) {
    const Range& range = rangeOf(rule);
    const Bound* bound = passedBound(range, text);
    if (bound == nullptr) return std::nullopt;
    const bool below = bound == &range.lower;
    return common::withReplacementNote(
        std::string(place) + common::warningText(code, below ? belowItalian : aboveItalian,
                                                 below ? belowEnglish : aboveEnglish),
        common::replacementNote(code, bound->symbol, common::generalText(bound->value, format), range.unit,
                                bound->text, format));
}

std::optional<double> minimumSpacing(std::string_view prodotto, double d) {
    const SpacingRule* rule = spacingRuleOf(prodotto);
    if (rule == nullptr) return std::nullopt;
    return leastSpacing(*rule, d);
}

std::optional<std::string> spacingWarning(std::string_view prodotto, double d, std::string_view text,
                                          int code, const services::RegionalFormat& format,
                                          std::string_view place) {
    const SpacingRule* rule = spacingRuleOf(prodotto);
    if (rule == nullptr) return std::nullopt;
    const double s_min = leastSpacing(*rule, d);
    if (common::pointValue(text) >= s_min) return std::nullopt;
    const auto number = [&format](double value) { return common::generalText(value, format); };
    const std::string limit = " (s_min = " + number(s_min) + " mm: ";
    return std::string(place) +
           common::warningText(code,
                               belowItalian + limit + number(rule->times) + " volte il diametro di " +
                                   number(d) + " mm e almeno " + number(rule->least) + " mm)",
                               belowEnglish + limit + number(rule->times) + " times the diameter of " +
                                   number(d) + " mm and at least " + number(rule->least) + " mm)");
}

} // namespace tenacor::rebar::input
