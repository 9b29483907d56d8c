// Ratios of acting value to resistance and the colour of their boxes. Every ratio is formed from
// the two values as their boxes show them (two decimals), so that it follows from the figures
// beside it; its colour comes from that quotient before it is rounded.
#pragma once

#include "masonry/verification/verification_result.h"

namespace tenacor::masonry::verification {

// Utilisation limit of the single checks.
inline constexpr double singleCheckLimit = 1.0;

// The value that a two-decimal box shows of x, read back; an exact half rounds away from zero.
double asShown(double x);

// What the next step takes of a resistance or a factor: the value as its box shows it, except
// that one whose box reads less than 0,10 goes on unrounded (two decimals would make 0.006 a
// 0,01 and 0.004 a 0,00).
double carried(double x);

// Neutral for 0, green up to and including the limit, red above it; always the unrounded value.
RatioColour ratioColour(double ratio, double limit);

// shown acting / carried resistance with its colour; the resistance is positive wherever this is
// called.
Ratio ratioOf(double acting, double resistance, double limit = singleCheckLimit);

// The number that the ratio's box shows, read back: two decimals, 0,00 shown as 0,01.
double shownRatioValue(const Ratio& ratio);

} // namespace tenacor::masonry::verification
