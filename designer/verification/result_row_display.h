// The result rows of the verification window as the user sees them: each value once, as
// two-decimal text in the regional format, the ratio box coloured by the unrounded ratio, and a
// waived check shown by its notice in place of its three boxes.
#pragma once

#include "designer/section/verification_window.h"
#include "designer/verification/kernel/interaction.h"
#include "designer/verification/kernel/result_row.h"
#include "platform/services/services.h"

#include <initializer_list>

namespace tenacor::designer::verification {

// Colours of the ratio boxes.
constexpr forms::Color ratioGreen = 0x80FF80;
constexpr forms::Color ratioRed = 0x0000FF;

forms::Color backColourOf(RatioColour colour);

// The notices of a row that can be waived: the Italian and the English label over its place.
struct RowNotices {
    forms::Label* italian = nullptr;
    forms::Label* english = nullptr;
};

// Fills the row. A row that is not required hides its three boxes and shows the notice of the
// language (Italian for 3, English for 1); a row in error shows what was computed, an empty
// ratio and the ratio box in red. `notices` may be empty for rows that are never waived.
void showResultRow(const section::ResultRow& row, const ResultRow& result, int lingua,
                   const services::RegionalFormat& format, RowNotices notices = {});

// The interaction row: beta_N,max, beta_V,max and the sum with the exponent of both terms in the
// two exponent labels (hidden for the seismic linear sum).
void showInteraction(section::VerificationWindow& window, const InteractionValues& values,
                     const services::RegionalFormat& format);

// The message line of the input window after a completed run: why a row's resistance is used up,
// on the colour of a warning; left alone when no row is.
void showUsedUpResistance(forms::Label& messageLine, std::initializer_list<const ResultRow*> rows);

} // namespace tenacor::designer::verification
