// Steel failure of the most loaded anchor, in tension and in shear with or without lever arm
// (TR 029 5.2.2.2, 5.2.3.2; ETAG 001 Annex C). Forces in kN, moments in N m, lengths in mm.
#pragma once

#include "designer/verification/kernel/computed.h"

#include <optional>
#include <string>

namespace tenacor::designer::verification {

// N_Rd,s = N_Rk,s / gamma_Ms [kN].
Computed<double> N_Rd_s(std::optional<double> N_Rk_s, std::optional<double> gamma_Ms);

// V_Rd,s = V_Rk,s / gamma_Ms,V [kN].
Computed<double> V_Rd_s(std::optional<double> V_Rk_s, std::optional<double> gamma_Ms_V);

// The lever-arm cases of the fixing, as the list offers them.
enum class LeverArmCase {
    None = 1,              // without lever arm
    NonBearingLayer = 2,   // fixing on a non-bearing layer
    BearingLayer = 3,      // fixing on a bearing layer (R > 30 MPa)
    StandOffUnclamped = 4, // stand-off fixing without clamping
    StandOffClamped = 5,   // stand-off fixing with clamping
};

// Whether the steel shear resistance is that of bending with the lever arm: a bearing layer
// counts as without lever arm while e1 <= d / 2.
bool usesLeverArm(LeverArmCase leverArm, double e1, double d);

// Lever length l = e1 + 0.5 d, or e1 when the rod is clamped at the surface [mm].
double l_lever(LeverArmCase leverArm, double e1, double d);

// V_Rk,s = alpha_M M0_Rk,s (1 - N_Sd / N_Rd,s) / l [kN]. The reduction of the bending resistance
// is never below 0: a rod whose tension takes its whole steel resistance has no shear left,
// never a negative one.
double V_Rk_s_lever(double alpha_M, double M0_Rk_s, double N_Sd, double N_Rd_s, double l);

// Why the steel shear resistance with lever arm is 0: the tension uses up the bending resistance.
std::string noBendingCapacityText(bool italian);

} // namespace tenacor::designer::verification
