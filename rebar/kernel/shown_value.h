// The number a result box shows. Later steps of the calculation read the boxes back, so they work
// with the rounded value; the kernel rounds where the boxes do.
#pragma once

namespace tenacor::rebar::calculation {

// `value` rounded to `decimals` as the box text shows it: the double's 15-significant-digit form
// first (2.675, not 2.67499999...), then an exact half away from zero.
double shownValue(double value, int decimals);

inline double shown2(double value) {
    return shownValue(value, 2);
}

} // namespace tenacor::rebar::calculation
