#include "field_rules.h"

#include "common/number_text.h"
#include "common/replacement_note.h"

#include <algorithm>

namespace tenacor::rebar::input {

namespace {

// One bound of a rule: the limit as the box holds it, its symbol and the warning's own words.
struct Bound {
    double value;
    const char* text;
    const char* symbol;
    const char* italian;
    const char* english;
};

struct Range {
    ClampRule rule;
    const char* unit;
    Bound lower;
    std::optional<Bound> upper;
};

const Range ranges[] = {
    {ClampRule::controlla_copriferro,
     "mm",
     {20, "20", "c_min", "Copriferro minore del valore minimo", "Cover is less than the minimum value"},
     std::nullopt},
    {ClampRule::controlla_alfa3,
     "",
     {0.7, "0.7", "α3,min", "Valore di α3 minore del valore minimo", "α3 is less than the minimum value"},
     Bound{1.0, "1", "α3,max", "Valore di α3 maggiore del valore massimo",
           "α3 is greater than the maximum value"}},
    {ClampRule::controlla_angolo,
     "°",
     {22, "22", "θ_min", "Angolo del modello tirante-puntone minore del valore minimo",
      "Strut-and-tie angle is less than the minimum value"},
     Bound{45, "45", "θ_max", "Angolo del modello tirante-puntone maggiore del valore massimo",
           "Strut-and-tie angle is greater than the maximum value"}},
};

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

} // namespace

std::optional<std::string> clampedText(ClampRule rule, std::string_view text) {
    if (const Bound* bound = passedBound(rangeOf(rule), text)) return std::string(bound->text);
    return std::nullopt;
}

std::optional<std::string> replacementWarning(ClampRule rule, std::string_view text, int code) {
    const Range& range = rangeOf(rule);
    const Bound* bound = passedBound(range, text);
    if (bound == nullptr) return std::nullopt;
    return common::withReplacementNote(
        common::warningText(code, bound->italian, bound->english),
        common::replacementNote(code, bound->symbol, bound->text, range.unit, bound->text));
}

std::optional<double> minimumSpacing(std::string_view prodotto, double d) {
    for (const SpacingRule& r : spacingRules)
        if (prodotto == r.prodotto) return std::max(r.least, r.times * d);
    return std::nullopt;
}

} // namespace tenacor::rebar::input
