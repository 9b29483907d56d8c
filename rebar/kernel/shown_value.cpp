#include "rebar/kernel/shown_value.h"

#include "common/number_text.h"

#include <cmath>

namespace tenacor::rebar::calculation {

double shownValue(double value, int decimals) {
    // The box text read back; the sign kept on a value that rounds to zero.
    return std::copysign(common::fixedValue(value, decimals), value);
}

} // namespace tenacor::rebar::calculation
