/*
 * Builds the result rows of the checks and decides how their ratios are coloured and written.
 * resultRow divides the acting value by the resistance and sets the state, turning to errorRow
 * when there is no usable resistance; notRequiredRow and exhaustedRow cover checks without a
 * normal ratio. Colours follow the unrounded ratio, whereas texts go through the shown value.
 */
#include "designer/verification/kernel/result_row.h"

#include "common/number_text.h"
#include "common/used_up_resistance.h"
#include "designer/verification/kernel/shown_value.h"

#include <cmath>
#include <limits>
#include <utility>

namespace tenacor::designer::verification {

namespace {
// The smallest ratio a row shows.
constexpr double kSmallestShownRatio = 0.01;
} // namespace

ResultRow resultRow(double acting, std::optional<double> resistance, const char* resistanceName,
                    bool italian) {
    ResultRow row;
    row.acting = acting;
    if (!resistance) return errorRow(missing(resistanceName), italian);
    row.resistance = carried(*resistance);
    // The test runs on the carried value, the one that is divided by, so a resistance that becomes
    // 0 there is caught before the division.
    if (!(*row.resistance > 0)) {
        ResultRow failed = errorRow(notPositive(resistanceName), italian);
        // errorRow starts from an empty row, so both figures are copied back to stay visible
        // beside the error.
        failed.acting = row.acting;
        failed.resistance = row.resistance;
        return failed;
    }
    row.ratio = row.acting / *row.resistance;
    // Exactly 1 still passes. 50 against 40 gives 1.25 and fails; 1.004 fails too, although two
    // decimals show 1.00.
    row.state = *row.ratio > 1 ? RowState::Fails : RowState::Ok;
    return row;
}

ResultRow notRequiredRow(std::string reason) {
    ResultRow row;
    row.state = RowState::NotRequired;
    row.reason = std::move(reason);
    return row;
}

ResultRow exhaustedRow(double acting, std::string reason) {
    ResultRow row;
    row.acting = acting;
    row.resistance = 0;
    // Infinity marks the used-up resistance: exhausted recognises the row by it, and
    // ratioValueText writes a special text for it.
    row.ratio = std::numeric_limits<double>::infinity();
    row.state = RowState::Fails;
    row.reason = std::move(reason);
    return row;
}

bool exhausted(const ResultRow& row) {
    return row.state == RowState::Fails && row.ratio && std::isinf(*row.ratio);
}

ResultRow errorRow(const CheckFailure& error, bool italian) {
    ResultRow row;
    row.state = RowState::Error;
    row.reason = error.text(italian);
    return row;
}

RatioColour ratioColour(double ratio) {
    return ratio > 1 ? RatioColour::Red : RatioColour::Green;
}

RatioColour colourOf(const ResultRow& row) {
    switch (row.state) {
    case RowState::Ok:
    // Rows in these two states must hold a ratio, as it is dereferenced unchecked; resultRow and
    // exhaustedRow both set it.
    case RowState::Fails: return ratioColour(*row.ratio);
    case RowState::NotRequired: return RatioColour::Neutral;
    case RowState::Error: return RatioColour::Red;
    }
    return RatioColour::Red;
}

double shownRatio(double ratio) {
    // Decided on the number, not on the text "0,00", so that both regional formats agree.
    const double shown = asShown(ratio);
    // A ratio of 0.003 would read as zero and is shown as 0.01; so is an exact 0.
    return shown == 0 ? kSmallestShownRatio : shown;
}

std::string ratioValueText(double value, const services::RegionalFormat& format) {
    if (!std::isfinite(value)) return common::unboundedRatioText;
    return common::twoDecimals(value, format);
}

std::string shownRatioText(double ratio, const services::RegionalFormat& format) {
    return ratioValueText(shownRatio(ratio), format);
}

RatioColour interactionColour(double beta_NV) {
    // Only the neutral case looks at the shown value; a sum of 1.004 is still red.
    if (asShown(beta_NV) == 0) return RatioColour::Neutral;
    return ratioColour(beta_NV);
}

} // namespace tenacor::designer::verification
