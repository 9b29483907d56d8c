// The steel stresses of the section solver's result: one line per steel point, then the line
// "sigmas". The reading is strict: a result that is short, or holds a line that is not a number, is
// no result at all, never a set of zero tensions.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tenacor::designer::section {

// The stresses of the first `points` steel points [N/mm², compression positive], when the text
// holds exactly that many numbers, each on its own line with a point as decimal separator, followed
// by the closing word.
std::optional<std::vector<double>> steelStresses(std::string_view text, int points);

} // namespace tenacor::designer::section
