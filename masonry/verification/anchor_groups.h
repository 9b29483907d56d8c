// How a group of anchors loads the masonry. Anchors closer than the characteristic spacing share
// one breakout body; anchors at or beyond it act apart. Four anchors with only one spacing at or
// beyond it act as two pairs. Either way the bodies together carry the load of every anchor.
// Anchors that may stand in one masonry unit load that unit together.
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

// Acting value of a check on one masonry unit (pull-out and pushing out of one brick), kN: the
// largest sum of the anchors' values over the sets of anchors that may stand in one unit. Two
// anchors of a row may share a unit when s1 < l_b, two of a column when s2 < h_b (l_b along the
// wall face, h_b up the wall); negative values count 0. `values` holds anchors 1 to 4.
double oneUnitActingValue(const std::array<double, 4>& values, AnchorCount n, double s1, double s2,
                          double l_b, double h_b);

} // namespace tenacor::masonry::verification
