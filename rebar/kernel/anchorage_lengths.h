// Anchorage and lap lengths of EN 1992-1-1 (8.4.3, 8.4.4, 8.7.3, 9.2.1.3) for post-installed and
// existing bars, mm. l_b,rqd is the value its box shows (two decimals), the base of every length;
// the others are the lengths themselves, built on the shown values they take: their boxes show them
// rounded, and the check of the anchorage depth against l_max takes them before that rounding.
#pragma once

#include "rebar/kernel/rebar_calculation.h"

namespace tenacor::rebar::calculation {

// Basic required anchorage length l_b,rqd = (phi / 4) (sigma_sd / f_bd); f_bd > 0.
double l_b_rqd(double phi, double sigma_sd, double f_bd);

// Minimum anchorage length (8.6): max(0.3 l_b,rqd, 10 phi, 100 mm); for bars in compression (8.7)
// at least 0.6 l_b,rqd.
double l_b_min(double l_b_rqd, double phi, bool compression);

// Minimum lap length (8.11): max(0.3 alpha6 l_b,rqd, 15 phi, 200 mm).
double l_0_min(double alpha6, double l_b_rqd, double phi);

// Design lap length (8.10): l_b,rqd alpha1 alpha2 alpha3 alpha5 alpha6, at least l_0,min.
double l_0(double l_b_rqd, double alpha1, double alpha2, double alpha3, double alpha5, double alpha6,
           double l_0_min);

// Design anchorage length (8.4): l_b,rqd alpha1 alpha2 alpha3 alpha4 alpha5 (before the minimum).
double l_bd(double l_b_rqd, double alpha1, double alpha2, double alpha3, double alpha4, double alpha5);

// Offset s between the axes of an existing and a post-installed bar of one layer, from the
// alignment of the new section in the existing one. Eh, h the heights; E_a, a the depths of the bar
// axes of the existing and the post-installed layer from their own face (cover + phi / 2).
double barOffset(Alignment alignment, bool topLayer, double Eh, double h, double E_a, double a);

// Anchorage depth of a lap: c1 + max(l_0 existing, l_0 post-installed), lengthened by s - 4 phi
// when the lapped bars lie more than 4 phi apart (8.7.2).
double l_v_lap(double c1, double l_0, double El_0, double s, double phi);

// Shift of the tension line (9.2.1.3): a_l = z / (2 tan theta).
double a_l(double z, double theta);

} // namespace tenacor::rebar::calculation
