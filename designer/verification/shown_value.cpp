/*
 * Rounds a number to the two decimals of a result box by writing it as text and reading that text
 * back.
 */
#include "designer/verification/shown_value.h"

#include "common/number_text.h"

namespace tenacor::designer::verification {

double asShown(double x) {
    const auto format = common::RegionalFormat::english();
    return *common::regionalValue(common::fixedText(x, 2, format), format);
}

} // namespace tenacor::designer::verification
