// Installation of the post-installed bars: minimum cover after TR 023, drill hole, bond resistance
// and resin volume.
#pragma once

#include "rebar/kernel/rebar_calculation.h"

#include <optional>

namespace tenacor::rebar::calculation {

// pi as the calculation holds it, to 15 significant digits, so the shown values stay the same.
constexpr double pgreco = 3.14159265358979;

// Minimum concrete cover, mm, before the rounding of its box: a constant (larger from 25 mm bars on)
// plus a factor of l_v by drilling method and aid, at least 2 phi for hammer drilling and cored holes.
double copriferro_min(Drilling drilling, bool drillingAid, Product product, double phi, double l_v);

// Drill-hole diameter d0, mm; nothing when the product has no such bar.
std::optional<double> d0_foro(Product product, double phi);

// Design bond resistance of one bar, N_Rd = pi phi l_v f_bd / 1000, kN (two decimals).
double NRd(double phi, double l_v, double f_bd);

// Resin volume for n bars (1000 / s per metre), V_m = n 1.2 (d0² - phi²) pi l_v / 4000, ml (no decimals): the
// annulus between hole and bar over the anchorage depth with 20 % waste.
double Vm(double d0, double phi, double l_v, double n);

} // namespace tenacor::rebar::calculation
