// The rules of the boxes that bring a value into range when the box is left: the covers, the
// alpha_3 coefficients and the strut-and-tie angle. Values are read as leading numbers; the
// bounds themselves are kept as typed. A value put in the box's place is never put there without
// a word: the warning names the limit and what the box holds now.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::rebar::input {

enum class ClampRule {
    controlla_copriferro, // cover of a layer of bars, at least 20 mm
    controlla_alfa3,      // alpha_3, 0.7 to 1
    controlla_angolo,     // strut-and-tie angle, 22 to 45 degrees
};

// The text that replaces `text`, or nothing when it is in range. An empty box reads 0.
std::optional<std::string> clampedText(ClampRule rule, std::string_view text);

// The warning of a replacement, in the warning's language of the code (3 Italian, otherwise
// English): which limit the value passed and what the box holds now, e.g. "Copriferro minore del
// valore minimo (c_min = 20 mm: la casella ora contiene 20)". Nothing when `text` is in range.
std::optional<std::string> replacementWarning(ClampRule rule, std::string_view text, int code);

// Spacing of post-installed bars: the least spacing (mm) of the product for bars of diameter d,
// or nothing for a product without a spacing rule.
std::optional<double> minimumSpacing(std::string_view prodotto, double d);

} // namespace tenacor::rebar::input
