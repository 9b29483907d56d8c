// Verification of a group of one, two or four bonded rods in a masonry wall after ETAG 029
// Annex C: steel, pull-out, brick breakout and pull-out of one brick in tension; steel (with or
// without lever arm), local brick failure, brick edge and pushing out of one brick in shear; and
// tension and shear together. A pure calculation: `MasonryInput` in, either a `Stop` (the input
// cannot be verified, with a message in either language) or a `Verification` with every value
// that the result, detail, certification and loads windows show. Each value is unrounded; a
// resistance is formed from the values before it as their two-decimal boxes show them, and a ratio
// is the acting value unrounded over the resistance as shown: the caller writes every value with
// two decimals, shows a ratio that rounds to 0,00 as 0,01 and one without bound as "> 99", and
// takes the colour from the result, which follows the quotient before it is rounded.
#pragma once

#include "masonry/kernel/verification_input.h"
#include "masonry/kernel/verification_result.h"

#include <string>
#include <string_view>

namespace tenacor::masonry::verification {

VerificationOutcome verifyMasonryAnchorage(const MasonryInput& input);

enum class MessageLanguage { italian, english };

// The text of a stop, for a message box; that of the whole stop names the quantity of a value
// that is not finite.
std::string_view stopMessage(StopReason reason, MessageLanguage language);
std::string stopMessage(const Stop& stop, MessageLanguage language);

// The value a ratio box shows: a ratio that would read 0,00 reads 0,01.
double shownRatio(double ratio);

} // namespace tenacor::masonry::verification
