// Tension and shear together on anchors in masonry.
#pragma once

#include "masonry/verification/verification_input.h"
#include "masonry/verification/verification_result.h"

namespace tenacor::masonry::verification {

// Limit of beta_N + beta_V: 1.2 for the solid brick, 1.0 for the other units.
double combinedLimit(UnitType type);

// The largest tension ratio plus the largest shear ratio, each as its box shows it; a shear check
// not required counts 0.
CombinedCheck combinedCheck(UnitType type, const TensionChecks& tension, const ShearChecks& shear);

} // namespace tenacor::masonry::verification
