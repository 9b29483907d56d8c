// Numbers as the window programs keep them: text in boxes. Two readings and the formats that
// the routines write.
//
// Rounding of every format: the value is first taken to 15 significant digits, as a spreadsheet
// takes it (2.675, not 2.67499999999999982...; 1 - 0.15 x 13 / 10 is 0.805, not the double's
// 0.80499999999999994), and an exact half of that form rounds away from zero (2.675 -> "2.68",
// 0.805 -> "0.81", -0.125 -> "-0.13"). This is how a person checks the figure by hand, and it
// keeps the written text independent of binary noise.
#pragma once

#include "platform/services/services.h"

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::common {

using services::RegionalFormat;

// Point reading: the number with which the text begins, with a point as decimal separator.
// Blanks anywhere are skipped; a sign, digits, one point and an exponent (E or D) are taken;
// reading stops at the first character that cannot continue the number. A text without a
// leading number reads 0: "12,5" reads 12, "" and "-" read 0.
double pointValue(std::string_view text);

// System reading: the whole text as a number in the regional format, thousands separators
// included (Italian "1.234,5" is 1234.5; Italian "110.5" is 1105). Blanks around the number are
// allowed. Nothing when the text is not a number: "" and "-" cannot be read.
std::optional<double> regionalValue(std::string_view text, const RegionalFormat& format);
// A typed box's text as the calculations read it: one number as a whole in point form, no
// thousands separator (what the key filters write, under every regional format).
inline std::optional<double> boxValue(std::string_view text) {
    return regionalValue(text, RegionalFormat{'.', '\0'});
}

// A box's point text as the messages show it: a number in point form ("-0.5", ".5") with the
// regional decimal separator ("-0,5" under an Italian format); any other text as it stands.
std::string shownNumber(std::string_view text, const RegionalFormat& format);

// Fixed decimals in the regional format: "0.00" is fixedText(x, 2, format); with grouping the
// thousands are separated as well ("1.234,50"). Leading zero kept, a minus sign for negatives,
// and no minus sign on a value that rounds to zero.
std::string fixedText(double value, int decimals, const RegionalFormat& format, bool grouping = false);
// fixedText without grouping and without the trailing zeros of its decimals (nor a separator left
// bare): 2.50 with 4 decimals is "2.5", 3 with 2 is "3".
std::string fixedTextTrimmed(double value, int decimals, const RegionalFormat& format);
inline std::string twoDecimals(double value, const RegionalFormat& format) {
    return fixedText(value, 2, format, true);
}
// The number that fixedText shows, read back: the value rounded to `decimals` by the rule above.
double fixedValue(double value, int decimals);

// Fixed decimals with a point and no leading zero below 1 ("###.000": 0.5 -> ".500", 0 -> ".000").
std::string decimalsWithoutLeadingZero(double value, int decimals);

// General text of a number: at most 15 significant digits, no grouping, the regional decimal
// separator, exponent form ("1E-05", "1.5E+15") below 1E-4 and from 1E15 in magnitude.
std::string generalText(double value, const RegionalFormat& format);
// The same with at most `significantDigits` (1 to 15) significant digits, for a box too narrow for
// fifteen: 0.00123456789012345 with 14 is "0.0012345678901235".
std::string generalText(double value, const RegionalFormat& format, int significantDigits);
// The same with a point whatever the regional format: what the section solver's files hold.
std::string pointText(double value);

// A number as a file-print statement writes it: a blank or a minus sign, the general text with a
// point and without a leading zero below 1, one trailing blank (" 0 ", " 100 ", "-.5 ").
std::string printedNumber(double value);

} // namespace tenacor::common
