// The verdict line of a verification window after a completed run: whether the design passes and
// which check governs, named as its row is named, with its ratio as its box shows it, on green
// when every check passes and on red when one fails. The checks of a load that no anchor carries,
// and the waived ones, take no part.
#pragma once

#include "designer/section/verification_window.h"
#include "designer/verification/kernel/result_row.h"

#include <array>
#include <optional>

namespace tenacor::designer::verification {

struct VerdictRows {
    // In the window's order: steel, cone, combined (or pull-out), splitting; steel, pry-out, edge.
    std::array<const ResultRow*, 4> tension{};
    std::array<const ResultRow*, 3> shear{};
    bool tensionShown = false, shearShown = false;
    std::optional<double> beta_NV; // the interaction, not rounded; none where it is not shown
};

void showVerdict(section::VerificationWindow& window, const VerdictRows& rows, int lingua);

} // namespace tenacor::designer::verification
