// Fixed-width number fields of the output files: right-aligned, rounded to the given decimals, a
// point always printed; a number too wide for its field in fixed point is written in exponent form
// with the digits that fit ("2.8300E+13" in ten characters). The writers of the files hand only
// finite numbers to it (see finiteValues); the texts of a value that is not are for the console.
#pragma once

#include <initializer_list>
#include <string>

namespace solver {

// Real in a field of `width` characters with `decimals` decimals ("F26.9", "F10.0").
[[nodiscard]] std::string fixedField(double value, int width, int decimals);
// Whether every value is a finite number: no row of an output file holds any other.
[[nodiscard]] bool finiteValues(std::initializer_list<double> values);
// Whole number in a field of `width` characters ("I4").
[[nodiscard]] std::string integerField(long value, int width);
// Text right-aligned in a field of `width` characters.
[[nodiscard]] std::string textField(const std::string& text, int width);

} // namespace solver
