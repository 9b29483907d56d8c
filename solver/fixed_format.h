// Fixed-width number fields of the output files: right-aligned, rounded to the given decimals,
// a point always printed, and the field filled with asterisks when the number does not fit.
#pragma once

#include <string>

namespace elaboratore {

// Real in a field of `width` characters with `decimals` decimals ("F26.9", "F10.0").
[[nodiscard]] std::string fixedField(double value, int width, int decimals);
// Whole number in a field of `width` characters ("I4").
[[nodiscard]] std::string integerField(long value, int width);
// Text right-aligned in a field of `width` characters.
[[nodiscard]] std::string textField(const std::string& text, int width);

} // namespace elaboratore
