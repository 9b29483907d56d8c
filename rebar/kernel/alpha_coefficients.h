// Coefficients alpha1 to alpha6 of EN 1992-1-1 (8.4.4, Table 8.2, and 8.7.3), as the boxes show
// them (two decimals).
#pragma once

namespace tenacor::rebar::calculation {

// Governing cover of a bar layer, mm (EN 1992-1-1 Figure 8.3): half the clear spacing a = s - phi
// of bars at centre spacing s, or the cover, c_d = min((s - phi) / 2, c).
double c_d(double s, double phi, double c);

// A coefficient of Table 8.2 kept between 0.7 and 1, on the value shown.
double clippedAlpha(double alpha);

// alpha2 = 1 - 0.15 (c_d - phi) / phi, clipped; phi > 0.
double alpha2(double c_d, double phi);

// alpha5 = 1 - 0.04 p, p the transverse pressure in MPa, clipped.
double alpha5(double p);

// alpha6 of the lap, taken at its upper limit (all bars lapped in one section).
constexpr double alpha6 = 1.5;

// alpha1, alpha2, alpha3 and alpha5 of one set of bars, as the boxes show them.
struct BondAlphas {
    double alpha1, alpha2, alpha3, alpha5;
};

// The column of Table 8.2 that a set of bars takes. In tension: alpha1 as chosen, alpha2 from the
// governing cover c_d, alpha3 as typed, alpha5 from the transverse pressure p (MPa). In compression
// every one is 1: bends and hooks do not help a bar in compression (8.4.1 (2)), the cover and the
// confinement do not lower its length, and alpha5 does not apply.
BondAlphas tableAlphas(bool compression, double alpha1, double c_d, double phi, double alpha3, double p);

// EN 1992-1-1 (8.5): alpha2 alpha3 alpha5 >= 0.7.
double alpha2_alpha3_alpha5(double alpha2, double alpha3, double alpha5);

} // namespace tenacor::rebar::calculation
