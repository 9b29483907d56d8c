// How a group of anchors loads the masonry. Anchors closer than the characteristic spacing share
// one breakout body; anchors at or beyond it act apart. Four anchors with only one spacing at or
// beyond it act as two pairs. The group load stands against alpha_g bodies only as far as the
// bodies share it: the most loaded body carries its own load against the resistance of one body.
// Anchors that may stand in one masonry unit load that unit together.
#pragma once

#include "masonry/kernel/verification_input.h"

#include <array>

namespace tenacor::masonry::verification {

// ETAG 029 Annex C, group factor alpha_g: the parts of the group that act apart (1, 2 or 4).
int alpha_g(AnchorCount n, double s1, double s2, double s_cr);

// Acting value of a group check, kN, ETAG 029 Annex C N^g_Sd and V^g_Sd: the sum of the anchors'
// values, whatever alpha_g, set against alpha_g,eff times the resistance of one body; negative
// values (compressed anchors) count 0. `values` holds anchors 1 to 4; anchors that the layout lacks
// are ignored.
double groupActingValue(const std::array<double, 4>& values, AnchorCount n);

// Load of the most loaded breakout body, kN: the largest sum of the anchors' values over the sets
// of anchors closer than s_cr to each other (all of them with alpha_g 1, a row or a column of four
// with alpha_g 2, each anchor with alpha_g 4); negative values count 0.
double mostLoadedBodyValue(const std::array<double, 4>& values, AnchorCount n, double s1, double s2,
                           double s_cr);

// Effective group factor, our rule beside the group check of ETAG 029 Annex C: min(alpha_g, group
// load / most loaded body's load), rounded down to two decimals, so that the group load over
// alpha_g,eff bodies is never less than the most loaded body's load over one. Equal bodies keep
// alpha_g, and so does a group whose bodies carry nothing.
double alpha_g_eff(int alpha_g, double groupLoad, double bodyLoad);

// kN, ETAG 029 Annex C brick breakout and local brick failure of a group:
// R_d = R_k alpha_j alpha_g,eff / gamma_Mm. Where alpha_g,eff is below alpha_g it is rounded down
// to two decimals, as alpha_g,eff is: rounded to the nearest it could rise by up to 0,005 and let
// the group ratio fall below the most loaded body's own.
double groupResistance(double R_k, double alpha_j, int alpha_g, double alpha_g_eff, double gamma_Mm);

// Acting value of a check on one masonry unit, kN (ETAG 029 Annex C, pull-out and pushing out of
// one brick): the largest sum of the anchors' values over the sets of anchors that may stand in one
// unit. Two anchors of a row may share a unit when s1 < l_b, two of a column when s2 < h_b (l_b
// along the wall face, h_b up the wall); negative values count 0. `values` holds anchors 1 to 4.
double oneUnitActingValue(const std::array<double, 4>& values, AnchorCount n, double s1, double s2,
                          double l_b, double h_b);

} // namespace tenacor::masonry::verification
