// Design bond strength f_bd of the bars, N/mm², as the boxes show it (two decimals).
#pragma once

#include "rebar/kernel/rebar_calculation.h"

#include <optional>

namespace tenacor::rebar::calculation {

// EN 1992-1-1 8.4.2: f_bd = 2.25 eta1 eta2 f_ctd for good bond (eta1 = eta2 = 1), kept to one
// decimal per class; poor bond takes eta1 = 0.7.
double f_bd_class(ConcreteClass concreteClass, Bond bond);

// Existing (cast-in) bars: the class value, whatever their diameter.
double f_bd_existing(ConcreteClass concreteClass, Bond bond);

// Post-installed bars of the chosen product. "Tenacor RX 910 Quake" caps the upper classes for
// its large bars (hammer drilling above 28 mm; cored holes of 28 and 32 mm). Nothing when the
// product has no value for the diameter.
std::optional<double> f_bd_post(Product product, ConcreteClass concreteClass, Bond bond, Drilling drilling,
                                double phi);

} // namespace tenacor::rebar::calculation
