// How a group of anchors loads the masonry. Anchors closer than the characteristic spacing share
// one breakout body; anchors at or beyond it act apart. Four anchors with only one spacing at or
// beyond it act as two pairs. Either way the bodies together carry the load of every anchor.
#pragma once

#include "masonry/verification/verification_input.h"

#include <array>

namespace tenacor::masonry::verification {

// Group factor alpha_g: the number of parts of the group that act apart (1, 2 or 4).
int alpha_g(AnchorCount n, double s1, double s2, double s_cr);

// Acting value of a group check, kN: the sum of the anchors' values, whatever alpha_g, set
// against alpha_g times the resistance of one anchor; negative values (compressed anchors) count 0.
// `values` holds anchors 1 to 4; anchors that the layout lacks are ignored.
double groupActingValue(const std::array<double, 4>& values, AnchorCount n);

} // namespace tenacor::masonry::verification
