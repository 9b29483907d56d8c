// `calcola_barre`, the verification of a bar group behind "Calcola" of the bar verification
// window: the required inputs, the reset of every result, the field checks and the installation
// limits, then the checks in their order with the forces of the run, the results on the window,
// the interaction, the buttons and the plan. It tells how the run ended; the callers (details,
// report) act only on a completed one.
//
// What the run takes from subsystems that fill it in is a seam (`BarRunSeams`): the certification
// values of the resin, the load distribution of the bars, the rating of pry-out bar by bar, and
// the detail windows that show the intermediate values. A seam that is not filled makes the run
// stop with a message naming what is missing, never a result without it.
#pragma once

#include "designer/verification/bar_checks.h"
#include "designer/verification/computed.h"
#include "designer/verification/run_outcome.h"
#include "platform/forms/program.h"

#include <array>
#include <functional>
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

struct BarRunSeams {
    // Empties every box and value that the resin data and the load distribution write, the
    // seismic factors included, at the start of every run.
    std::function<void(forms::Program&)> clear;
    // Writes the certification values of the product and diameter chosen and returns them as the
    // windows show them, or why no product gives them. Runs again after the distribution, for the
    // lever arm takes the tension of the most loaded bar.
    std::function<BarResinData(forms::Program&)> resinData;
    std::function<BarDistribution(forms::Program&)> distribute;
    // The governing bar of pry-out rated bar by bar, from the tension chains as shown.
    std::function<Computed<PryoutOfBar>(forms::Program&, const BarGroup&, const BarCertification&,
                                        const BarTension&, const BarLoads&)>
        pryoutByBar;
    // The intermediate values in the detail windows, and what the run adds to the certification
    // data; optional.
    std::function<void(forms::Program&, const BarTension&, const BarShear&)> showDetails;
};

RunOutcome calcola_barre(forms::Program& program);

// The seams of the program's bar run, which the subsystems that provide them fill.
inline BarRunSeams& barRunSeams(forms::Program& program) {
    return program.globals<BarRunSeams>();
}

// Makes `calcola_barre` the run of "Calcola" and "Dettagli" on the bar verification window.
void installBarVerification(forms::Program& program);

} // namespace tenacor::designer::verification
