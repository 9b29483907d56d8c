// Tension and shear together on anchors in masonry (ETAG 029 Annex C, combined tension and shear).
#pragma once

#include "masonry/kernel/verification_input.h"
#include "masonry/kernel/verification_result.h"

namespace tenacor::masonry::verification {

// ETAG 029 Annex C, limit of beta_N + beta_V: 1.2 for the solid brick, 1.0 for the other units.
double combinedLimit(UnitType type);

// What a row's ratio counts in the combined check: its value unrounded and without sign, at least
// 0,01 for a loaded check (the least its box shows); 0 for an unloaded one.
double countedRatio(const Ratio& ratio);

// ETAG 029 Annex C: beta_N + beta_V, the largest tension ratio plus the largest shear ratio, each
// as counted above; a shear check not required counts 0. The colour of the sum comes from the sum
// unrounded.
CombinedCheck combinedCheck(UnitType type, const TensionChecks& tension, const ShearChecks& shear);

} // namespace tenacor::masonry::verification
