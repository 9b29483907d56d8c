// Every value of the verification is shown in a box with two decimals and the next step goes on
// with what the box shows, so that the figures of a printed design can be followed by hand. The
// kernel rounds the same way between its steps; the glue then writes each value once and never
// needs to read it back. Two kinds of value go on unrounded, because their two decimals could hide
// an excess: an area ratio (the quotient of the two areas as shown) and the acting value of a row.
#pragma once

namespace tenacor::designer::verification {

// The areas are shown in cm², the formulas give them in mm².
inline constexpr double mm2PerCm2 = 100;

// The value that a two-decimal box shows of x, read back: the same under every regional format
// (the separators change, the digits do not). An exact half rounds away from zero.
double asShown(double x);

// What the next step takes of a factor or a resistance: the value as shown, except that one whose
// two decimals show less than 0.10 goes on unrounded (its box still shows two decimals). Two
// decimals would make a factor of 0.006 a 0.01 (67 % too much) and one of 0.004 a 0, which a
// computable resistance must never become.
double carried(double x);

// A projected-area ratio as its resistance takes it: the quotient of the two areas as their boxes
// show them [cm²], not rounded. Its own box shows two decimals, but a ratio of 0.105 shown 0.11
// would add 4.4 % to the resistance.
double areaRatio(double A_shown, double A0_shown);

} // namespace tenacor::designer::verification
