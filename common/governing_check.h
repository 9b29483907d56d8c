// The verdict of a completed run, for the line that stands beside its "Calcola": whether every
// check passes, and which one governs. The governing check is the one most used up: the largest
// ratio over its limit, decided on the ratios before they are rounded (a ratio of 1.004, shown
// "1,00", fails), the earlier check on a tie.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace tenacor::common {

struct CheckRatio {
    std::string name;  // as the window names the check, in the language in force
    double ratio = 0;  // not rounded; infinite for a resistance used up
    double limit = 1;  // the largest ratio that passes
    std::string shown; // the ratio as its box shows it
};

struct Verdict {
    bool verified = false;
    CheckRatio governing;
};

// None when no check took part.
std::optional<Verdict> verdictOf(std::span<const CheckRatio> checks);

// "Verifica soddisfatta – governa: Acciaio (taglio), β = 0,93" / "Design verified – governing check:
// Steel (shear), β = 0.93", and "NON" / "NOT" for a design that fails; a limit other than 1 is
// quoted after the ratio, as the text of its box would show it (`limitText`).
std::string verdictText(const Verdict& verdict, int lingua, const std::string& limitText = {});

} // namespace tenacor::common
