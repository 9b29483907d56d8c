// What the bar verification takes from the bar data path: the certification values of the chosen
// resin and bar, the load distribution with the projected areas, the emptying of both at the start
// of a run, and the intermediate values and certification values that a run shows in the detail
// windows.
#pragma once

#include "designer/loads/kernel/load_distribution.h"
#include "designer/resin/kernel/resin_values.h"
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

// Every value of the last run goes: the certification values, the forces, and every box that the
// checks write in the detail windows, the seismic resistances and the ratio copies included.
void clearBarRun(forms::Program& program);

// The certification values of the chosen product and diameter as the windows show them, or why the
// product data refuse the run.
verification::BarResinData barResinData(forms::Program& program);

// One load distribution of the run; the run has emptied every value at its start, so each call
// works everything out again.
verification::BarDistribution barDistribution(forms::Program& program);

// The intermediate values of the checks in the bar details, and what a run adds to the
// certification window.
void showBarCheckDetails(forms::Program& program, const verification::BarTension& tension,
                         const verification::BarShear& shear);

} // namespace tenacor::designer::bars
