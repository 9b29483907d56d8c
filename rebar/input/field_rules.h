// The rules of the boxes that bring a value into range when the box is left: the covers, the
// alpha_3 coefficients and the strut-and-tie angle. Values are read as leading numbers; the
// bounds themselves are kept as typed. A value put in the box's place is never put there without
// a word: the warning names the limit and what the box holds now.
#pragma once

// The messages name their box by its place (`boxPlaceText`).
#include "box_places.h"
#include "platform/services/services.h"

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

// The warning of a replacement in the box at `place` (`boxPlaceText`), in the warning's language of
// the code (3 Italian, otherwise English): the box, which limit the value passed, in the regional
// format as the window's numbers are written, and what the box holds now, e.g. "Barre
// post-installate, armatura superiore: α3 minore del valore minimum (α3,min = 0,7: la box ora
// contiene 0.7)". Nothing when `text` is in range.
std::optional<std::string> replacementWarning(ClampRule rule, std::string_view text, int code,
                                              const services::RegionalFormat& format, std::string_view place);

// Spacing of post-installed bars: the least spacing (mm) of the product for bars of diameter d,
// or nothing for a product without a spacing rule.
std::optional<double> minimumSpacing(std::string_view prodotto, double d);

// The warning of a spacing `text` below the least spacing of the product for bars of diameter d,
// in the box at `place`: the least spacing worked out for that diameter and the rule it comes
// from, e.g. "Post-installed rebar, top reinforcement: spacing is less than the minimum value
// (s_min = 125 mm: 5 times the diameter of 25 mm and at least 50 mm)". Nothing when the spacing
// is enough or the product has no rule.
std::optional<std::string> spacingWarning(std::string_view prodotto, double d, std::string_view text,
                                          int code, const services::RegionalFormat& format,
                                          std::string_view place);

} // namespace tenacor::rebar::input
