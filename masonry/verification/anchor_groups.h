// Which anchors of the group act together on the masonry. Anchors closer than the characteristic
// spacing share one breakout body; anchors at or beyond it act apart. Four anchors with only one
// spacing at or beyond it act as two pairs.
#pragma once

#include "masonry/verification/verification_input.h"

#include <array>

namespace tenacor::masonry::verification {

// Group factor alpha_g: the number of parts of the group that act apart (1, 2 or 4).
int alpha_g(AnchorCount n, double s1, double s2, double s_cr);

// Acting value of a group check, kN: for each part that acts apart its largest anchor value
// (negative values count 0), summed over the parts. One part gives the largest anchor value,
// anchors all apart give the sum of the positive values. `values` holds anchors 1 to 4; anchors
// that the layout lacks are ignored.
double groupActingValue(const std::array<double, 4>& values, AnchorCount n, double s1, double s2,
                        double s_cr);

} // namespace tenacor::masonry::verification
