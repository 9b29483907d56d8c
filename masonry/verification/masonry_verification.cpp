/*
 * Checks one anchorage in masonry from input to result, or gives back a Stop with its reason. The
 * input is tested first; then the certified values are gathered, the loads spread over the anchors
 * with the characteristic spacings, and the tension and shear checks run on what acts. The order
 * matters: the lever arm resistance needs the anchors' largest tension, and the combined check
 * needs both sets of ratios.
 */
#include "masonry/verification/masonry_verification.h"

#include "masonry/verification/combined_check.h"
#include "masonry/verification/load_spreading.h"
#include "masonry/verification/masonry_resistances.h"
#include "masonry/verification/shear_checks.h"
#include "masonry/verification/steel_resistances.h"
#include "masonry/verification/tension_checks.h"

#include <algorithm>
#include <optional>

namespace tenacor::masonry::verification {

namespace {

// The edge values of the units other than the solid brick start at this distance.
constexpr double c_lowestEdgeValue = 100; // mm

// Returns the first fault found, so the order of the tests decides which message a doubly wrong
// input gets. Tests written as !(x > 0) or !(x >= 0) also refuse NaN, which x <= 0 would let
// through.
std::optional<StopReason> inputFault(const MasonryInput& input) {
    const MasonryUnit& unit = input.unit;
    const Layout& layout = input.layout;
    const LeverArm& lever = input.leverArm;

    // A joint thickness of 0 is accepted; the other sizes and the strength must be above 0.
    if (!(unit.f_b > 0 && unit.b_b > 0 && unit.l_b > 0 && unit.h_b > 0 && layout.h_ef > 0 && layout.h > 0 &&
          input.joints.thickness >= 0))
        return StopReason::invalidUnitOrWall;

    if (lever.leverCase != LeverArmCase::withoutLeverArm && !(lever.e1 >= 0))
        return StopReason::negativeLeverArm;
    // The restraint counts only when the shear acts with a lever arm, so a zero alpha_M does not
    // stop the other cases.
    if (shearWithLeverArm(lever.leverCase, millimetres(input.rod.d), lever.e1) && !(lever.alpha_M > 0))
        return StopReason::nonPositiveRestraint;

    const bool usesS1 = layout.n != AnchorCount::one;
    const bool usesS2 = layout.n == AnchorCount::four;
    // Tested before the minimum, so that an empty spacing is reported as missing: with s_min 50,
    // s1 = 0 gives missingSpacing, 40 gives spacingBelowMinimum and 50 passes. One anchor needs no
    // spacing, four need both.
    if ((usesS1 && !(layout.s1 > 0)) || (usesS2 && !(layout.s2 > 0))) return StopReason::missingSpacing;
    if ((usesS1 && layout.s1 < layout.s_min) || (usesS2 && layout.s2 < layout.s_min))
        return StopReason::spacingBelowMinimum;

    // With c_min 50 an edge at 80 passes for the solid brick but stops for the other units, whose
    // limit rises to 100.
    const double c_lowest =
        unit.type == UnitType::solidBrick ? layout.c_min : std::max(layout.c_min, c_lowestEdgeValue);
    for (const SideEdge* edge : {&layout.edge1, &layout.edge2}) {
        if (!(edge->c >= 0)) return StopReason::negativeEdgeDistance;
        // A distance of exactly 0 passes both tests; only one between 0 and the limit is too
        // small.
        if (edge->c > 0 && edge->c < c_lowest) return StopReason::edgeBelowMinimum;
    }

    if (!(input.actions.sigma_d >= 0)) return StopReason::negativeWallCompression;
    if (!(input.joints.d_min >= 0)) return StopReason::negativeJointDistance;
    return std::nullopt;
}

Certification certificationOf(const MasonryInput& input) {
    const RodSteelRecord& steel = rodSteelRecord(input.rod.d, input.rod.steel);
    const CharacteristicDistances distances =
        characteristicDistances(input.unit.type, input.unit.position, input.rod.d);
    Certification cert;
    cert.NRks = steel.NRks;
    cert.gamma_Ms = gamma_Ms(input.rod.steel);
    cert.NRds = N_Rd_s(cert.NRks, cert.gamma_Ms);
    cert.NRkp = unitResistance(input.unit.type, input.rod.d);
    cert.gamma_Mm = gamma_Mm;
    // One resistance of the unit, looked up once, serves NRkp, NRkb and VRkb.
    cert.NRkb = cert.NRkp;
    cert.VRks = steel.VRks; // without lever arm; the lever arm needs the anchors' tension
    cert.gamma_Ms_V = gamma_Ms_V(input.rod.steel);
    cert.VRkb = cert.NRkp;
    cert.M0_Rk_s = steel.M0_Rk_s;
    cert.s_cr_N = distances.s_cr_N;
    cert.c_cr_N = distances.c_cr_N;
    cert.s_cr_V = distances.s_cr_V;
    cert.c_cr_V = distances.c_cr_V;
    cert.d0 = d0(input.rod.d, input.unit.type);
    return cert;
}

// Steel shear with lever arm: the bending resistance that the most stressed rod's tension leaves.
double VRksWithLeverArm(const MasonryInput& input, const Certification& cert, double Nmax) {
    // Reads cert.NRds, so the certification must be filled before this is called.
    const double d = millimetres(input.rod.d);
    return V_Rk_s_leverArm(input.leverArm.alpha_M, M_Rk_s(cert.M0_Rk_s, Nmax, cert.NRds), d,
                           input.leverArm.e1);
}

} // namespace

VerificationOutcome verifyMasonryAnchorage(const MasonryInput& input) {
    if (const std::optional<StopReason> fault = inputFault(input)) return Stop{*fault};

    Verification result;
    result.certification = certificationOf(input);
    // A reference into the result: the VRks replaced below is the one that the shear checks use
    // and the caller receives.
    Certification& cert = result.certification;
    const Layout& layout = input.layout;
    result.loads = spreadLoads(layout.n, layout.s1, layout.s2, input.actions, cert.s_cr_N, cert.s_cr_V);
    if (shearWithLeverArm(input.leverArm.leverCase, millimetres(input.rod.d), input.leverArm.e1))
        cert.VRks = VRksWithLeverArm(input, cert, result.loads.Nmax);

    result.masonry.f_vk0 = f_vk0(input.unit.type, input.joints.mortar);
    result.masonry.A_o = A_o(input.unit.l_b, input.unit.b_b);
    result.masonry.A_v = A_v(input.unit.h_b, input.unit.b_b);

    // With neither tension nor shear the checks stay empty, but certification, loads and masonry
    // values are already filled in for the caller.
    if (!result.loads.anyTension && !result.loads.anyShear) {
        result.compressedGroup = true;
        return result;
    }
    if (result.loads.anyTension) result.tension = tensionChecks(input, cert, result.masonry, result.loads);
    if (result.loads.anyShear) {
        std::variant<Stop, ShearChecks> shear = shearChecks(input, cert, result.masonry, result.loads);
        // A stop in the shear checks discards the whole result, including tension checks already
        // made.
        if (const Stop* stop = std::get_if<Stop>(&shear)) return *stop;
        result.shear = std::get<ShearChecks>(shear);
    }
    if (result.tension && result.shear)
        result.combined = combinedCheck(input.unit.type, *result.tension, *result.shear);
    return result;
}

} // namespace tenacor::masonry::verification
