// How a box's text goes into a cell. A text in the program's own number form (digits, the regional
// decimal separator, the grouping of a two-decimal figure) becomes a number, read with the regional
// reading and shown with as many decimals as the box showed, so a decimal comma never truncates a
// value and the sheet computes with it. Every other text ("-", "C20/25", "0.7" under a comma
// format, a blank) stays the text the box shows.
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

} // namespace tenacor::report
