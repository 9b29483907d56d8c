// What the bar verification takes from the bar data path: the certification values of the chosen
// resin and bar, the load distribution with the projected areas, the emptying of both at the start
// of a run, and the certification values that a completed run adds to the certification window.
#pragma once

#include "designer/loads/load_distribution.h"
#include "designer/resin/resin_values.h"
#include "designer/section/bar_group_values.h"
#include "designer/verification/bar_run.h"
#include "platform/forms/program.h"

namespace tenacor::designer::bars {

// The certification values as the bar checks read them, from what the resin data wrote.
verification::BarCertification barCertification(const resin::ResinValues& values,
                                                std::optional<double> psi_c);

// The forces and areas of one distribution as the bar checks read them, each force not rounded (its
// box shows two decimals, the ratio takes the force itself); the torsion moment and the shears as
// typed, none for an empty box.
struct TypedShearActions {
    std::optional<double> M_T, V_Sd1, V_Sd2;
};
verification::BarLoads barLoadsOf(const loads::Distribution& d, const section::BarGroupValues& group,
                                  const TypedShearActions& typed);

// Fills the seams of the bar verification run.
void installBarRunSeams(forms::Program& program);

} // namespace tenacor::designer::bars
