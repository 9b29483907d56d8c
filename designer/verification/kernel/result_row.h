// One result row of the verification window: acting value, resistance and their ratio. The ratio
// is the acting value, not rounded, over the resistance as its box shows it: an acting value of
// 0.2449 shown 0,24 against 0,24 is 2 % over, not 1,00. Its colour and its state come from the
// ratio before it is rounded, so a ratio of 1.004, shown "1,00", is a failure in red. One rule
// holds for every row.
#pragma once

#include "designer/verification/kernel/computed.h"
#include "platform/services/services.h"

#include <optional>
#include <string>

namespace tenacor::designer::verification {

enum class RowState {
    Ok,          // ratio at most 1
    Fails,       // ratio above 1
    NotRequired, // the check is waived for a reason of the design method; `reason` says which
    Error,       // the check cannot be computed; `reason` names what is missing
};

enum class RatioColour { Neutral, Green, Red };

struct ResultRow {
    double acting = 0;                // not rounded; its box shows two decimals [kN]
    std::optional<double> resistance; // as shown [kN]; none when not required or not computable
    std::optional<double> ratio;      // acting / resistance, not rounded
    RowState state = RowState::Error;
    std::string reason;
};

// A computed row; the resistance must be there and above 0, else the row is an error naming
// the resistance (a check without resistance is a failure to report, never a pass).
ResultRow resultRow(double acting, std::optional<double> resistance, const char* resistanceName,
                    bool italian = false);
ResultRow notRequiredRow(std::string reason);
// A row whose resistance the design's own loads have used up (the steel shear with lever arm under
// a tension at or above N_Rd,s): verified against 0, it fails, its ratio beyond every number;
// `reason` says why, for the message line.
ResultRow exhaustedRow(double acting, std::string reason);
bool exhausted(const ResultRow& row);
ResultRow errorRow(const CheckFailure& error, bool italian);

// Red above 1 and for an error, green at or below 1, neutral for a waived check.
RatioColour colourOf(const ResultRow& row);
RatioColour ratioColour(double ratio);

// The ratio as its box shows it, read back: two decimals, and a ratio that would show as zero
// shows 0.01, so that a loaded check never reads as unloaded.
double shownRatio(double ratio);
// Its text in the regional format: "0,01" ("0.01") for a ratio that rounds to zero, "> 99" for
// one without bound (a resistance used up), which no one can read as a pass.
std::string shownRatioText(double ratio, const services::RegionalFormat& format);
// A ratio or interaction value as two decimals, "> 99" when it has no bound.
std::string ratioValueText(double value, const services::RegionalFormat& format);

// The colour of the interaction sum: neutral while it shows 0.00 (nothing to verify), else red
// above 1 and green at most 1, decided on the sum before it is rounded.
RatioColour interactionColour(double beta_NV);

} // namespace tenacor::designer::verification
