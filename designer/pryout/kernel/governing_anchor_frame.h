// What the pry-out frame of the shear details shows when the group is rated anchor by anchor:
// the values of the governing anchor, of the concrete cone set when its cone resistance is the
// lower one, else (equal resistances included) of the bond set. The basic resistances and
// reference areas are those the tension details show; the area ratio is formed from the two
// areas as shown. Forces in kN, areas in cm².
#pragma once

#include "designer/loads/kernel/anchor_grid.h"
#include "designer/pryout/kernel/node_resistance.h"
#include "designer/verification/kernel/computed.h"
#include "designer/verification/kernel/pryout_captions.h"

#include <optional>

namespace tenacor::designer::pryout {

// The values of the tension details the frame repeats, as shown.
struct ShownBasics {
    double N0_Rk_c = 0, A0_c_N = 0; // kN, cm²
    double N0_Rk_p = 0, A0_p_N = 0; // kN, cm²; unused by the cone-only rating
};

struct GoverningAnchorFrame {
    int node = 0;
    verification::PryoutSet set = verification::PryoutSet::Cone;
    double V = 0;     // shear of the governing anchor, the acting shear of the pry-out row, not rounded
    double N0_Rk = 0; // N0_Rk,c or N0_Rk,p
    double A = 0;     // projected area of the anchor, as shown
    double A0 = 0;    // reference area, as shown
    double areaRatio = 0;
    double psi_s = 1, psi_re = 1, psi_ec = 1;
    std::optional<double> psi_g; // bond set only
    double N_Rk = 0;             // N_Rk,c or N_Rk,p of the anchor, as shown
};

// A shown reference area of 0 makes the frame not computable.
verification::Computed<GoverningAnchorFrame>
governingAnchorFrame(const PryoutByAnchor& rating, const loads::NodeValues& V, const ShownBasics& shown);

// The group rated anchor by anchor and its governing anchor's frame; with `N0_Rk_p` given, the bond
// term takes it in place of the one of the input and of the shown basics (the seismic bond
// strength: the anchor that governs may then be another one).
verification::Computed<GoverningAnchorFrame> ratedAnchorFrame(PryoutByAnchorInput in, ShownBasics shown,
                                                              std::optional<double> N0_Rk_p = std::nullopt);

} // namespace tenacor::designer::pryout
