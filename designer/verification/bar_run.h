// `verifyBarGroup`, the verification of a bar group behind "Calcola" of the bar verification
// window: the required inputs, the reset of every result, the field checks and the installation
// limits, then the checks in their order with the forces of the run, the results on the window,
// the interaction and the buttons. It tells how the run ended; the callers (the plan, the details,
// the report) act only on a completed one.
//
// What the run takes from the subsystems above the verification (`BarRunSteps`) is handed in by
// whoever runs it: the certification values of the resin, the load distribution of the bars, the
// rating of pry-out bar by bar, and the detail windows that show the intermediate values.
#pragma once

#include "designer/verification/kernel/bar_checks.h"
#include "designer/verification/kernel/computed.h"
#include "designer/verification/run_outcome.h"
#include "platform/forms/program.h"

#include <array>
#include <optional>
#include <string>

namespace tenacor::designer::verification {

// The forces and projected areas of one load distribution of the bars.
struct BarLoads {
    std::array<double, 9> N{}, V{}; // tension and shear of the bar on each node [kN]
    BarTensionLoads tension;
    BarShearLoads shear;
};

// What the load distribution tells: its forces, or a group that carries neither tension nor
// shear (the distribution has said so on the status line), or a group that cannot be worked out
// (the distribution has told the user why).
struct BarDistribution {
    std::optional<BarLoads> loads;
    bool compressed = false;
    std::string stopped; // the message that the distribution showed, when it stopped the run
};

// The certification values of the product and diameter chosen, as the windows show them, or why
// the product data refuse the run (in the language of the windows).
struct BarResinData {
    std::optional<BarCertification> values;
    std::string refusal;
};

class BarRunSteps {
public:
    virtual ~BarRunSteps() = default;
    // Empties every box and value that the resin data and the load distribution write, the
    // seismic factors included, at the start of every run.
    virtual void clear(forms::Program& program) const = 0;
    // Writes the certification values of the product and diameter chosen and returns them as the
    // windows show them, or why no product gives them. Runs again after the distribution, for the
    // lever arm takes the tension of the most loaded bar.
    virtual BarResinData resinData(forms::Program& program) const = 0;
    virtual BarDistribution distribute(forms::Program& program) const = 0;
    // The governing bar of pry-out rated bar by bar, from the tension chains as shown.
    virtual Computed<PryoutOfBar> pryoutByBar(forms::Program& program, const BarGroup& group,
                                              const BarCertification& certification,
                                              const BarTension& tension, const BarLoads& loads) const = 0;
    // The intermediate values in the detail windows, and what the run adds to the certification
    // data.
    virtual void showDetails(forms::Program& program, const BarTension& tension,
                             const BarShear& shear) const = 0;
};

RunOutcome verifyBarGroup(forms::Program& program, const BarRunSteps& steps);

} // namespace tenacor::designer::verification
