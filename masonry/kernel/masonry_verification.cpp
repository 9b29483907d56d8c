/*
 * Turns one MasonryInput into either a Stop or a complete Verification. The input passes the
 * choice and field checks first, because the table lookups that follow take its unit, diameter and
 * classes as given. The certification values and the spread loads then feed the tension and shear
 * checks, whose results meet in the combined check. One Certification is shared by these steps:
 * its steel shear resistance is replaced once the rod tensions are known and before the shear
 * checks read it. A last pass over the finished result turns a value that is not finite into a
 * Stop.
 */
#include "masonry/kernel/masonry_verification.h"

#include "masonry/kernel/combined_check.h"
#include "masonry/kernel/load_spreading.h"
#include "masonry/kernel/masonry_resistances.h"
#include "masonry/kernel/shear_checks.h"
#include "masonry/kernel/steel_resistances.h"
#include "masonry/kernel/tension_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace tenacor::masonry::verification {

namespace {

// The edge values of the units other than the solid brick start at this distance.
constexpr double c_lowestEdgeValue = 100; // mm

// Declared ahead because the public function calls it before its definition. Both unnamed
// namespaces of this source are the same one, so declaration and definition match.
VerificationOutcome verifyInFull(const MasonryInput& input);

// A choice that none of the lists offers (a list left without its item) has no row in the
// tables: it stops the run by name before any table is looked up.
std::optional<StopReason> choiceFault(const MasonryInput& input) {
    // The enum is compared as an integer, so a value outside its enumerators is caught too; both
    // bounds are inclusive.
    const auto within = [](auto choice, int first, int last) {
        const int value = static_cast<int>(choice);
        return value >= first && value <= last;
    };
    if (!within(input.unit.type, 0, unitTypeCount - 1)) return StopReason::unknownUnit;
    if (!within(input.unit.position, 0, 1)) return StopReason::unknownUnitPosition;
    if (!within(input.joints.mortar, 0, 1)) return StopReason::unknownMortarClass;
    // Diameters are their own millimetres, so a range from 8 to 12 would let 9 and 11 through;
    // each one is compared by name.
    const RodDiameter d = input.rod.d;
    if (d != RodDiameter::d8 && d != RodDiameter::d10 && d != RodDiameter::d12)
        return StopReason::unknownRodDiameter;
    if (!within(input.rod.steel, 0, steelClassCount - 1)) return StopReason::unknownSteelClass;
    if (!within(input.leverArm.leverCase, 1, 3)) return StopReason::unknownLeverArmCase;
    const AnchorCount n = input.layout.n;
    // Compared one by one as well: a range from one to four would accept three anchors.
    if (n != AnchorCount::one && n != AnchorCount::two && n != AnchorCount::four)
        return StopReason::unknownAnchorCount;
    return std::nullopt;
}

// Returns the first fault found, or nothing when the input can be verified. The conditions are
// mostly written as !(x > 0) or !(x >= 0) instead of x <= 0 or x < 0, because a NaN fails every
// comparison and so stops here too.
std::optional<Stop> inputFault(const MasonryInput& input) {
    if (const std::optional<StopReason> choice = choiceFault(input)) return Stop{*choice};
    const MasonryUnit& unit = input.unit;
    const Layout& layout = input.layout;
    const LeverArm& lever = input.leverArm;

    if (!(unit.f_b > 0 && unit.b_b > 0 && unit.l_b > 0 && unit.h_b > 0 && layout.h_ef > 0))
        return Stop{StopReason::invalidUnit};
    if (!(layout.h > 0)) return Stop{StopReason::nonPositiveWallThickness};
    if (!(input.joints.thickness >= 0)) return Stop{StopReason::negativeJointThickness};

    if (lever.leverCase != LeverArmCase::withoutLeverArm && !(lever.e1 >= 0))
        return Stop{StopReason::negativeLeverArm};
    // The restraint factor matters only when the shear acts with a lever arm, so otherwise it may
    // stay unset. e1 is checked before this, since the decision depends on it.
    if (shearWithLeverArm(lever.leverCase, millimetres(input.rod.d), lever.e1) && !(lever.alpha_M > 0))
        return Stop{StopReason::nonPositiveRestraint};

    // One anchor uses no spacing, two use s1, four use both. A spacing that the layout does not
    // use is not checked and may be 0.
    const bool usesS1 = layout.n != AnchorCount::one;
    const bool usesS2 = layout.n == AnchorCount::four;
    if ((usesS1 && !(layout.s1 > 0)) || (usesS2 && !(layout.s2 > 0))) return Stop{StopReason::missingSpacing};
    // The stops of a spacing or an edge distance name its box, as the field checks do.
    if (usesS1 && layout.s1 < layout.s_min) return Stop{StopReason::spacingBelowMinimum, "s_1"};
    if (usesS2 && layout.s2 < layout.s_min) return Stop{StopReason::spacingBelowMinimum, "s_2"};

    // For the other units the resistance per anchor towards the edge is interpolated from 100 mm
    // upwards; at 50 mm the line would give 1.25 + 1.25 x (50 - 100) / 150 = 0.83 kN, below its
    // lowest value. A larger c_min, such as 120 mm, still governs.
    const double c_lowest =
        unit.type == UnitType::solidBrick ? layout.c_min : std::max(layout.c_min, c_lowestEdgeValue);
    const struct {
        const SideEdge* edge;
        const char* box;
    } edges[] = {
        {&layout.edge1, "c_1"}, {&layout.edge2, "c_2"}, {&layout.edge3, "c_3"}, {&layout.edge4, "c_4"}};
    for (const auto& [edge, box] : edges) {
        if (!(edge->c >= 0)) return Stop{StopReason::negativeEdgeDistance, box};
        // A distance of exactly 0 passes, as the shear checks skip such an edge. With a lowest
        // value of 100 mm, 0 and 100 pass and 99 stops.
        if (edge->c > 0 && edge->c < c_lowest) return Stop{StopReason::edgeBelowMinimum, box};
    }

    if (!(input.actions.sigma_d >= 0)) return Stop{StopReason::negativeWallCompression};
    // 0 is accepted here: only the solid-brick edge check can need this distance, and it reports
    // the missing value itself.
    if (!(input.joints.d_min >= 0)) return Stop{StopReason::negativeJointDistance};
    return std::nullopt;
}

// Expects choices that inputFault has passed. NRds and M0_Rk_s must be filled before the lever-arm
// resistance is formed, which reads both.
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
    const double d = millimetres(input.rod.d);
    return V_Rk_s_leverArm(input.leverArm.alpha_M, leverArmBendingResistance(cert, Nmax), d,
                           input.leverArm.e1);
}

// The first value of a run that is not a finite number, by its symbol; nothing when all are.
// Within the limits of the input boxes none arises; this keeps "Inf" and "NaN" off every window
// and report whatever the input.
std::optional<const char*> firstNonFinite(const Verification& v) {
    // Each rod's forces first: a value derived from them is named by its source.
    std::vector<std::pair<const char*, double>> values;
    // The symbols are string literals, so the returned pointer outlives the local list.
    static constexpr const char* anchorN[] = {"N_Sd (1)", "N_Sd (2)", "N_Sd (3)", "N_Sd (4)"};
    static constexpr const char* anchorV[] = {"V_Sd (1)", "V_Sd (2)", "V_Sd (3)", "V_Sd (4)"};
    // All four slots are read whatever the anchor count, so unused ones must hold finite values.
    for (std::size_t a = 0; a < 4; ++a) {
        values.emplace_back(anchorN[a], v.loads.anchors[a].N);
        values.emplace_back(anchorV[a], v.loads.anchors[a].V);
    }
    values.insert(values.end(), {{"N_Rd,s", v.certification.NRds},
                                 {"V_Rk,s", v.certification.VRks},
                                 {"A_o", v.masonry.A_o},
                                 {"A_v", v.masonry.A_v},
                                 {"N_Sd,max", v.loads.Nmax},
                                 {"N_g,Sd", v.loads.NgSd_mattone},
                                 {"V_Sd,max", v.loads.Vmax},
                                 {"V_g,Sd", v.loads.VgSd_locale},
                                 {"N_Sd,pb", v.loads.NgSd_pullout_mattone},
                                 {"V_Sd,pb", v.loads.VgSd_estrazione},
                                 {"V_Sd (c1)", v.loads.VTOTc1},
                                 {"V_Sd (c2)", v.loads.VTOTc3},
                                 {"V_Sd (c3)", v.loads.VTOTedge3},
                                 {"V_Sd (c4)", v.loads.VTOTedge4}});
    if (const TensionChecks* t = v.tension ? &*v.tension : nullptr) {
        values.insert(values.end(), {{"N_Rd,p", t->pullOut.NRdp},
                                     {"N_Rd,b", t->brickBreakout.NRdb},
                                     {"N_Rk,pb", t->brickPullOut.NRkpb},
                                     {"N_Rd,pb", t->brickPullOut.NRdpb},
                                     {"beta_N,s", t->steel.betaNs.value},
                                     {"beta_N,p", t->pullOut.betaNp.value},
                                     {"beta_N,b", t->brickBreakout.betaNb.value},
                                     {"beta_N,pb", t->brickPullOut.betaNpb.value}});
    }
    if (const ShearChecks* s = v.shear ? &*v.shear : nullptr) {
        values.insert(values.end(), {{"V_Rd,s", s->steel.VRds},
                                     {"V_Rd,b", s->localBrick.VRdb},
                                     {"beta_V,b", s->localBrick.betaVb.value}});
        // A used-up bending resistance fails without bound by design: its ratio is no fault.
        if (!s->steel.bendingUsedUp) values.emplace_back("beta_V,s", s->steel.betaVs.value);
        // get_if gives null when no edge governed, and below when both side edges are confined;
        // those values are then left out.
        if (const auto* e = std::get_if<BrickEdgeCheck>(&s->brickEdge))
            values.insert(values.end(),
                          {{"V_Rk,c", e->VRkc}, {"V_Rd,c", e->VRdc}, {"beta_V,c", e->betaVc.value}});
        if (const auto* p = std::get_if<BrickPushOutCheck>(&s->brickPushOut))
            values.insert(values.end(),
                          {{"V_Rk,pb", p->VRkpb}, {"V_Rd,pb", p->VRdpb}, {"beta_V,pb", p->betaVpb.value}});
    }
    // combined is set only when shear is, so v.shear can be dereferenced here.
    if (v.combined && !v.shear->steel.bendingUsedUp) values.emplace_back("beta_NV", v.combined->betaNV.value);
    for (const auto& [symbol, value] : values)
        if (!std::isfinite(value)) return symbol;
    return std::nullopt;
}

} // namespace

// Only a successful outcome is scanned; a stop from the calculation is passed on unchanged.
VerificationOutcome verifyMasonryAnchorage(const MasonryInput& input) {
    VerificationOutcome outcome = verifyInFull(input);
    if (outcome.ok())
        if (const std::optional<const char*> symbol = firstNonFinite(outcome.value()))
            return stopped({StopReason::nonFiniteValue, *symbol});
    return outcome;
}

namespace {

VerificationOutcome verifyInFull(const MasonryInput& input) {
    if (const std::optional<Stop> fault = inputFault(input)) return stopped(*fault);

    Verification result;
    result.certification = certificationOf(input);
    // A reference, not a copy: the lever-arm value written below reaches the checks and the
    // returned result alike.
    Certification& cert = result.certification;
    const Layout& layout = input.layout;
    result.loads = spreadLoads(layout.n, layout.s1, layout.s2, input.unit, input.actions);
    // Needs Nmax, hence after the loads are spread. The steel shear check derives its bending
    // resistance from the same Nmax, so the two agree.
    if (shearWithLeverArm(input.leverArm.leverCase, millimetres(input.rod.d), input.leverArm.e1))
        cert.VRks = VRksWithLeverArm(input, cert, result.loads.Nmax);

    // Filled before the early return, so that a compressed group carries these values too.
    result.masonry.f_vk0 = f_vk0(input.unit.type, input.joints.mortar);
    result.masonry.A_o = A_o(input.unit.l_b, input.unit.b_b);
    result.masonry.A_v = A_v(input.unit.h_b, input.unit.b_b);

    if (!result.loads.anyTension && !result.loads.anyShear) {
        result.compressedGroup = true;
        return result;
    }
    if (result.loads.anyTension) result.tension = tensionChecks(input, cert, result.masonry, result.loads);
    if (result.loads.anyShear) {
        const ShearOutcome shear = shearChecks(input, cert, result.masonry, result.loads);
        // A stop in shear replaces the whole result, including tension checks already made.
        if (!shear.ok()) return shear.error();
        result.shear = shear.value();
    }
    // Interaction exists only when both kinds of check ran; otherwise combined stays empty.
    if (result.tension && result.shear)
        result.combined = combinedCheck(input.unit.type, *result.tension, *result.shear);
    return result;
}

} // namespace

} // namespace tenacor::masonry::verification
