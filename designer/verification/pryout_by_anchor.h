// The pry-out check of a group whose shear sums of rows and columns change sign: the group cannot
// be verified as a whole and each anchor is verified alone. The pry-out subsystem does that, above
// the verification, so the rod run takes it from its caller (`RodRunSteps`) and goes on with what
// it returns.
#pragma once

#include "designer/verification/kernel/computed.h"
#include "designer/verification/kernel/pryout.h"
#include "platform/forms/program.h"

#include <optional>

namespace tenacor::designer::verification {

// The basic values of the tension chains of this run, as their boxes show them.
struct PryoutBasicValues {
    double N0_Rk_c = 0; // kN
    double A0_c_N = 0;  // cm²
    // The bond chain, for the products verified for combined pull-out and concrete failure.
    std::optional<double> N0_Rk_p; // kN
    std::optional<double> A0_p_N;  // cm²
    // In a seismic verification, N0_Rk,p with the seismic bond strength [kN].
    std::optional<double> N0_Rk_p_seis{};
};

// The case the anchor-by-anchor routine verified, and in a seismic verification the case rated
// with the seismic bond strength: the anchor that governs then may be another one.
struct PryoutAnchorCase {
    double N_Rk = 0; // resistance of the governing anchor, as its box shows it [kN]
    double V_Sd = 0; // shear of that anchor, not rounded [kN]
    std::optional<PryoutCase> seismic{};
};

// What a rod run takes from the subsystems above the verification, handed in by whoever runs it.
class RodRunSteps {
public:
    virtual ~RodRunSteps() = default;
    // Fills lines 1 to 9 of the pry-out frame of the shear details (with their subscripts) and
    // `VgSd_pryout` for the governing anchor, and returns that case, or the error that names what
    // it misses. It reads the distribution and the areas of the run from the published loads and
    // areas. The verification then forms V_Rk,cp = k N_Rk, V_Rd,cp and the pry-out row. Given the
    // seismic N0_Rk,p, it also rates the group with it and returns that case, shown nowhere.
    virtual Computed<PryoutAnchorCase> pryoutByAnchor(forms::Program& program,
                                                      const PryoutBasicValues& basics) const = 0;
};

} // namespace tenacor::designer::verification
