/*
 * Finds the tabulated steel values of a rod by diameter and class, and turns characteristic values
 * into design resistances by dividing by the partial factors. For shear with a lever arm the
 * values build on each other: the design tension resistance reduces the bending resistance in
 * M_Rk_s, and V_Rk_s_leverArm turns what is left into a force. The functions keep no state.
 */
#include "masonry/kernel/steel_resistances.h"

#include <algorithm>
#include <stdexcept>

namespace tenacor::masonry::verification {

namespace {

constexpr double gamma_Ms_carbon = 1.5;
constexpr double gamma_Ms_stainless = 1.9;
constexpr double gamma_Ms_V_carbon = 1.25;
constexpr double gamma_Ms_V_stainless = 1.56;

} // namespace

// The reference points into the constexpr table, so it stays valid for the whole run.
const RodSteelRecord& rodSteelRecord(RodDiameter d, SteelClass steel) {
    const auto* found = std::find_if(std::begin(rodSteelRecords), std::end(rodSteelRecords),
                                     [&](const RodSteelRecord& r) { return r.d == d && r.steel == steel; });
    if (found == std::end(rodSteelRecords)) throw std::out_of_range("no steel record for this rod");
    return *found;
}

double gamma_Ms(SteelClass steel) {
    return steel == SteelClass::a4_70 ? gamma_Ms_stainless : gamma_Ms_carbon;
}

double gamma_Ms_V(SteelClass steel) {
    return steel == SteelClass::a4_70 ? gamma_Ms_V_stainless : gamma_Ms_V_carbon;
}

double N_Rd_s(double NRks, double gamma_Ms) {
    return NRks / gamma_Ms;
}

bool shearWithLeverArm(LeverArmCase leverCase, double d, double e1) {
    switch (leverCase) {
    case LeverArmCase::withoutLeverArm: return false;
    case LeverArmCase::nonBearingLayer: return true;
    // Strict comparison: at d = 10, e1 = 5 gives no lever arm and e1 = 6 gives one.
    case LeverArmCase::bearingLayer: return d / 2 < e1;
    }
    return true;
}

double M_Rk_s(double M0_Rk_s, double N_Sd, double N_Rd_s) {
    // With N_Sd = 5 and N_Rd_s = 20 the factor is 0.75; a compressed rod keeps 1.
    const double reduction = 1 - std::max(N_Sd, 0.0) / N_Rd_s;
    return M0_Rk_s * std::max(reduction, 0.0);
}

double V_Rk_s_leverArm(double alpha_M, double M_Rk_s, double d, double e1) {
    return alpha_M * M_Rk_s / (0.5 * d + e1);
}

double V_Rd_s(double VRks, double gamma_Ms_V) {
    return VRks / gamma_Ms_V;
}

} // namespace tenacor::masonry::verification
