// A resistance that the design's own loads have used up: the steel shear with lever arm under a
// tension at or above N_Rd,s has no bending resistance left. Its row is verified against 0 and
// fails without bound; the box of the ratio shows a text that no one can read as a pass, and the
// message line says why.
#pragma once

#include "language.h"

#include <string>

namespace tenacor::common {

// The text of a ratio without bound.
inline constexpr const char* unboundedRatioText = "> 99";

inline std::string noBendingCapacityText(int code) {
    return byLanguage(
        code,
        "La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di leva: "
        "V_Rd,s = 0",
        "The tension (N^h_Sd >= N_Rd,s) leaves no bending capacity for the lever arm: V_Rd,s = 0");
}

} // namespace tenacor::common
