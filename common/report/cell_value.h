// How a box's text goes into a cell, as a number wherever the text is one, shown with as many
// decimals as the box showed, so that a decimal comma never truncates a value and the sheet
// computes with it. Two readings, as the program has them:
//  - a box the program wrote holds its number form in the regional format: digits, the regional
//    decimal separator, thousands grouped ("1.234,56", a resin volume "2.396");
//  - a box that holds a typed value (or one the window shows as typed) holds point form, whatever
//    the regional format: "18.3", "1.000" (one, typed with three decimals).
// Every other text ("-", "C20/25", "0.7" read regionally under a comma format, a blank) stays the
// text the box shows.
#pragma once

#include "platform/services/services.h"

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::report {

struct NumberCell {
    double value;
    std::string numberFormat; // "0", "0.00", "#,##0.00"
};

std::optional<NumberCell> numberOfBoxText(std::string_view text, const services::RegionalFormat& format);

std::optional<NumberCell> numberOfPointText(std::string_view text);

} // namespace tenacor::report
