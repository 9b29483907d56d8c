// Two decimals as a hand calculation rounds: the tests' own rounding, kept apart from the
// program's so that a check is never compared with itself.
#pragma once

#include <cmath>

namespace tenacor::testing {

inline double r2(double x) {
    return std::round(x * 100) / 100;
}

// A projected-area ratio as a hand check forms it from the detail window: the two areas as their
// boxes show them (cm², two decimals), divided without rounding [mm² in].
inline double shownAreaQuotient(double A, double A0) {
    return r2(A / 100) / r2(A0 / 100);
}

} // namespace tenacor::testing
