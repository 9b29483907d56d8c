// The words a field check adds after its own message when it puts another value into the box the
// user left: the limit it applied and what the box holds now, so that nobody calculates a design
// other than the one they believe they typed.
#pragma once

#include "number_text.h"
#include "warning_box.h"

#include <string>
#include <string_view>

namespace tenacor::common {

// "(h_ef,min = 80 mm: la casella ora contiene 80)" / "(h_ef,min = 80 mm: the box now holds 80)", in
// the warning's language.
// `limit` is the limit as its own box shows it; `unit` may be empty. The box's point text is said in
// the regional format, as the limit is ("0,7" under an Italian format).
inline std::string replacementNote(int code, std::string_view symbol, std::string_view limit,
                                   std::string_view unit, std::string_view nowHolds,
                                   const services::RegionalFormat& format) {
    const std::string shown = shownNumber(nowHolds, format);
    std::string stated = "(" + std::string(symbol) + " = " + std::string(limit);
    if (!unit.empty()) stated += " " + std::string(unit);
    return warningText(code, stated + ": la casella ora contiene " + shown + ")",
                       stated + ": the box now holds " + shown + ")");
}

// A check's own message with the note after it.
inline std::string withReplacementNote(std::string message, const std::string& note) {
    return note.empty() ? message : message + " " + note;
}

} // namespace tenacor::common
