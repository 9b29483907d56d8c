// Ratios of acting value to resistance and the colour of their boxes. Every ratio is the acting
// value as computed over the resistance as its box shows it (two decimals), so that no rounding of
// the load hides an excess; its colour comes from that quotient before it is rounded.
#pragma once

#include "masonry/kernel/verification_result.h"

namespace tenacor::masonry::verification {

// Utilisation limit of the single checks.
inline constexpr double singleCheckLimit = 1.0;
// The least a loaded check's ratio box shows: a ratio that would read 0,00 reads 0,01.
inline constexpr double smallestShownRatio = 0.01;

// The value that a two-decimal box shows of x, read back; an exact half rounds away from zero.
double asShown(double x);

// x rounded down to two decimals; binary noise does not cost a hundredth (2.26 stays 2.26).
double roundedDown(double x);

// What the next step takes of a resistance or a factor: the value as its box shows it, except
// that one whose box reads less than 0,10 goes on unrounded (two decimals would make 0.006 a
// 0,01 and 0.004 a 0,00).
double carried(double x);

// Neutral for 0, green up to and including the limit, red above it; always the unrounded value.
RatioColour ratioColour(double ratio, double limit);

// acting / carried resistance with its colour; the resistance is positive wherever this is called.
Ratio ratioOf(double acting, double resistance, double limit = singleCheckLimit);

} // namespace tenacor::masonry::verification
