// Whether the splitting check is required (TR 029 5.2.2.6): it is waived when every edge lies
// at least 1.2 c_cr,sp away and the member is at least 2 h_min thick, or when the concrete is
// cracked and reinforcement limits the crack width. The 1.2 applies to every layout, a single
// anchor included, which keeps the waiver on the safe side.
#pragma once

#include "designer/verification/kernel/computed.h"

#include <array>
#include <optional>
#include <string>

namespace tenacor::designer::verification {

constexpr double splittingEdgeFactor = 1.2;    // c >= 1.2 c_cr,sp
constexpr double splittingThicknessFactor = 2; // h >= 2 h_min

struct SplittingNeedInput {
    std::array<double, 4> c{};     // edge distances c1..c4 [mm]; 0 means no edge on that side
    std::optional<double> c_cr_sp; // mm
    double h = 0;                  // mm
    double h_min = 0;              // mm
    bool cracked = false;
    bool crackControlReinforcement = false;
};

enum class SplittingNeed { Required, WaivedByGeometry, WaivedByReinforcement };

// Not computable without c_cr,sp: the check is then neither waived nor required.
Computed<SplittingNeed> splittingNeed(const SplittingNeedInput& in);

std::string splittingWaiverReason(SplittingNeed need, bool italian);

} // namespace tenacor::designer::verification
