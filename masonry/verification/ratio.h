// Ratios of acting value to resistance and the colour of their boxes.
#pragma once

#include "masonry/verification/verification_result.h"

namespace tenacor::masonry::verification {

// Utilisation limit of the single checks.
inline constexpr double singleCheckLimit = 1.0;

// Neutral for 0, green up to and including the limit, red above it; always the unrounded value.
RatioColour ratioColour(double ratio, double limit);

// acting / resistance with its colour; the resistance is positive wherever this is called.
Ratio ratioOf(double acting, double resistance, double limit = singleCheckLimit);

} // namespace tenacor::masonry::verification
