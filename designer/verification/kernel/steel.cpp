/*
 * Divides characteristic steel resistances by their partial factors and rounds the quotients with
 * `carried` for the next step. For shear with a lever arm, `usesLeverArm` selects the case,
 * `l_lever` gives the length and `V_Rk_s_lever` an unrounded resistance that `V_Rd_s` can take.
 */
#include "designer/verification/kernel/steel.h"

#include "common/used_up_resistance.h"
#include "designer/verification/kernel/shown_value.h"

#include <algorithm>

namespace tenacor::designer::verification {

Computed<double> N_Rd_s(std::optional<double> N_Rk_s, std::optional<double> gamma_Ms) {
    if (auto error = requirePositive(N_Rk_s, "N_Rk,s")) return *error;
    if (auto error = requirePositive(gamma_Ms, "gamma_Ms")) return *error;
    return carried(*N_Rk_s / *gamma_Ms);
}

Computed<double> V_Rd_s(std::optional<double> V_Rk_s, std::optional<double> gamma_Ms_V) {
    // Only its presence is tested: the 0 that `V_Rk_s_lever` can return must give a resistance of
    // 0, not an error.
    if (!V_Rk_s) return missing("V_Rk,s");
    if (auto error = requirePositive(gamma_Ms_V, "gamma_Ms,V")) return *error;
    return carried(*V_Rk_s / *gamma_Ms_V);
}

bool usesLeverArm(LeverArmCase leverArm, double e1, double d) {
    switch (leverArm) {
    case LeverArmCase::None: return false;
    case LeverArmCase::BearingLayer: return e1 > d / 2;
    case LeverArmCase::NonBearingLayer:
    case LeverArmCase::StandOffUnclamped:
    case LeverArmCase::StandOffClamped: return true;
    }
    // A value outside the list counts as with lever arm.
    return true;
}

double l_lever(LeverArmCase leverArm, double e1, double d) {
    return leverArm == LeverArmCase::StandOffClamped ? e1 : e1 + 0.5 * d;
}

double V_Rk_s_lever(double alpha_M, double M0_Rk_s, double N_Sd, double N_Rd_s, double l) {
    // A tension of 30 against 20 would give -0.5 and is held at 0. `N_Rd_s` must not be 0.
    const double remaining = std::max(1 - N_Sd / N_Rd_s, 0.0);
    return alpha_M * M0_Rk_s * remaining / l;
}

std::string noBendingCapacityText(bool italian) {
    return common::noBendingCapacityText(italian ? common::Italian : common::English);
}

} // namespace tenacor::designer::verification
