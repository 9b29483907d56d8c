// A whole verification: what the windows show for worked cases, the stops with their messages,
// the checks that are not required and the compressed group.
#include "masonry/kernel/masonry_verification.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace tenacor::masonry::verification {
namespace {

constexpr double tol = 1e-9;

// Solid brick in stretcher position, filled joints of 5 mm, d8 class 5.8 without lever arm, four
// anchors at 100 / 200 mm, edges far away: the input window's defaults with a group filled in.
MasonryInput solidBrickGroup() {
    MasonryInput input;
    input.unit = {UnitType::solidBrick, UnitPosition::stretcher, 73, 120, 240, 60};
    input.joints = {true, MortarClass::m5ToM9, 5, false, 0};
    input.rod = {RodDiameter::d8, SteelClass::class58};
    input.leverArm = {LeverArmCase::withoutLeverArm, 0, 1};
    input.layout.n = AnchorCount::four;
    input.layout.s1 = 100;
    input.layout.s2 = 200;
    input.layout.s_min = 50;
    input.layout.c_min = 50;
    input.layout.h_ef = 80;
    input.layout.h = 120;
    input.layout.edge1 = {500, false, true};
    input.layout.edge2 = {500, false, true};
    return input;
}

Verification completed(const VerificationOutcome& outcome) {
    if (const Stop* stop = outcome.ok() ? nullptr : &outcome.error().kind) {
        ADD_FAILURE() << "stopped: " << stopMessage(stop->reason, MessageLanguage::english);
        return {};
    }
    return outcome.value();
}

TEST(MasonryVerification, CertificationOfD8Class58InTheSolidBrick) {
    MasonryInput input = solidBrickGroup();
    input.actions.NSd = 20;
    input.actions.MSd1 = 1;
    const VerificationOutcome outcome = verifyMasonryAnchorage(input);
    const Verification& v = completed(outcome);
    const Certification& c = v.certification;
    EXPECT_EQ(c.NRks, 18);
    EXPECT_EQ(c.gamma_Ms, 1.5);
    EXPECT_EQ(c.NRds, 12);
    EXPECT_EQ(c.gamma_Ms_V, 1.25);
    EXPECT_EQ(c.VRks, 9);
    EXPECT_EQ(c.gamma_Mm, 2.5);
    EXPECT_EQ(c.NRkp, 1.5);
    EXPECT_EQ(c.NRkb, 1.5);
    EXPECT_EQ(c.VRkb, 1.5);
    // The certification window: 19,00 / 10,00 / 160,00 / 80,00 / 160,00 / 160,00
    EXPECT_EQ(c.M0_Rk_s, 19);
    EXPECT_EQ(c.d0, 10);
    EXPECT_EQ(c.s_cr_N, 160);
    EXPECT_EQ(c.c_cr_N, 80);
    EXPECT_EQ(c.s_cr_V, 160);
    EXPECT_EQ(c.c_cr_V, 160);

    // The loads window: 7.5 / 7.5 / 2.5 / 2.5, no shear.
    const double N[] = {7.5, 7.5, 2.5, 2.5};
    for (int a = 0; a < 4; ++a) {
        EXPECT_TRUE(v.loads.anchors[a].present);
        EXPECT_NEAR(v.loads.anchors[a].N, N[a], tol);
        EXPECT_EQ(v.loads.anchors[a].V, 0);
    }
    ASSERT_TRUE(v.tension);
    EXPECT_FALSE(v.shear);
    EXPECT_FALSE(v.combined);
    EXPECT_FALSE(v.compressedGroup);

    // s1 below s_cr,N = 160, s2 at or beyond it: two rows acting apart, alpha_g 2, and the breakout
    // takes the tension of all four rods, 7.5 + 7.5 + 2.5 + 2.5 = 20 kN. The top row carries 15 of
    // them: alpha_g,eff = min(2, 20 / 15 = 1.333) = 1,33, N_Rd,b = 1.5 x 1 x 1.33 / 2.5 = 0.798, rounded
    // down 0,79; 20 / 0,79 = 25.3, red (against two bodies, 20 / 1,20 = 16.7 while the top row alone
    // carries 15 / 0,60 = 25).
    const TensionChecks& t = *v.tension;
    EXPECT_NEAR(t.steel.betaNs.value, 7.5 / 12, tol);
    EXPECT_EQ(t.steel.betaNs.colour, RatioColour::green);
    EXPECT_NEAR(t.pullOut.NRdp, 0.6, tol);
    EXPECT_EQ(t.pullOut.alpha_j, 1);
    EXPECT_NEAR(t.pullOut.betaNp.value, 12.5, tol);
    EXPECT_EQ(t.pullOut.betaNp.colour, RatioColour::red);
    EXPECT_EQ(t.brickBreakout.alpha_g_N, 1.33);
    EXPECT_NEAR(t.brickBreakout.NgSd, 20, tol);
    EXPECT_NEAR(t.brickBreakout.NgSd_body, 15, tol);
    EXPECT_EQ(t.brickBreakout.NRdb, 0.79);
    EXPECT_NEAR(t.brickBreakout.betaNb.value, 20 / 0.79, tol);
    EXPECT_EQ(t.brickBreakout.betaNb.colour, RatioColour::red);
    // f_vk0 0.2 (M5-M9), sigma_d 0, filled: (2 * 28800 * 0.1 + 7200 * 0.2) / 1000 = 7.2 kN
    EXPECT_NEAR(t.brickPullOut.A_o, 28800, tol);
    EXPECT_NEAR(t.brickPullOut.A_v, 7200, tol);
    EXPECT_NEAR(t.brickPullOut.NRkpb, 7.2, tol);
    EXPECT_NEAR(t.brickPullOut.NRdpb, 2.88, tol);
    // s1 100 below l_b 240: the two top rods stand in one unit, 7.5 + 7.5 = 15 kN against 2.88.
    EXPECT_NEAR(t.brickPullOut.NgSd, 15, tol);
    EXPECT_NEAR(t.brickPullOut.betaNpb.value, 15 / 2.88, tol);
}

TEST(MasonryVerification, PullOutOfOneBrickWorkedExample) {
    MasonryInput input = solidBrickGroup();
    input.actions.NSd = 4;
    input.actions.sigma_d = 0.5;
    for (bool filled : {false, true}) {
        input.joints.filled = filled;
        input.joints.d_min = 200;
        const VerificationOutcome outcome = verifyMasonryAnchorage(input);
        const Verification& v = completed(outcome);
        ASSERT_TRUE(v.tension);
        EXPECT_NEAR(v.masonry.A_o / 100, 288, tol);
        EXPECT_NEAR(v.masonry.A_v / 100, 72, tol);
        EXPECT_EQ(v.masonry.f_vk0, 0.2);
        EXPECT_NEAR(v.tension->brickPullOut.NRkpb, filled ? 18.72 : 17.28, tol);
        EXPECT_NEAR(v.tension->brickPullOut.NRdpb, (filled ? 18.72 : 17.28) / 2.5, tol);
    }
}

// One d12 A4-70 rod through a non-bearing layer, e1 10, alpha_M 1: l = 6 + 10 = 16 mm.
MasonryInput rodWithLeverArm() {
    MasonryInput input = solidBrickGroup();
    input.rod = {RodDiameter::d12, SteelClass::a4_70};
    input.leverArm = {LeverArmCase::nonBearingLayer, 10, 1};
    input.layout.n = AnchorCount::one;
    return input;
}

TEST(MasonryVerification, SteelShearWithLeverArm) {
    MasonryInput input = rodWithLeverArm();
    input.actions.VSd1 = 1;
    {
        const VerificationOutcome outcome = verifyMasonryAnchorage(input);
        const Verification& v = completed(outcome);
        EXPECT_NEAR(v.certification.VRks, 5.75, tol); // 92 / (6 + 10)
        EXPECT_EQ(v.certification.M0_Rk_s, 92);
        ASSERT_TRUE(v.shear);
        EXPECT_TRUE(v.shear->steel.withLeverArm);
        EXPECT_NEAR(v.shear->steel.VRds, 5.75 / 1.56, tol);
        // V_Rd,s = 5.75 / 1.56 = 3.686, shown 3,69: the ratio 1,00 / 3,69.
        EXPECT_NEAR(v.shear->steel.betaVs.value, 1 / 3.69, tol);
    }
    // About half the tension resistance on the rod: from the shown N_Rd,s = 59 / 1.9 = 31,05,
    // M_Rk,s = 92 (1 - 15.53 / 31.05) = 45.985 Nm and V_Rk,s = 45.985 / 16 = 2.874, shown 2,87.
    input.actions.NSd = 15.53;
    {
        const VerificationOutcome outcome = verifyMasonryAnchorage(input);
        const Verification& v = completed(outcome);
        EXPECT_NEAR(v.shear->steel.M_Rk_s, 92 * (1 - 15.53 / 31.05), 1e-9);
        EXPECT_NEAR(v.shear->steel.M_Rk_s, 45.985, 1e-3);
        EXPECT_NEAR(v.certification.VRks, 2.874, 1e-3);
        // V_Rd,s from the shown V_Rk,s: 2.87 / 1.56 = 1.840.
        EXPECT_NEAR(v.shear->steel.VRds, 2.87 / 1.56, 1e-9);
        ASSERT_TRUE(v.combined);
    }
    // Bearing layer: e1 up to d / 2 is no lever arm.
    input.actions.NSd = 0;
    input.leverArm = {LeverArmCase::bearingLayer, 6, 1};
    EXPECT_EQ(completed(verifyMasonryAnchorage(input)).certification.VRks, 30);
    input.leverArm = {LeverArmCase::bearingLayer, 6.5, 1};
    EXPECT_NEAR(completed(verifyMasonryAnchorage(input)).certification.VRks, 92 / 12.5, tol);
}

// Each resistance goes on with the value its box shows. d8 A4-70 over a non-bearing layer, e1 21,4:
// V_Rk,s = 26 / (4 + 21,4) = 1.0236, shown 1,02; V_Rd,s = 1,02 / 1,56 = 0.6538, shown 0,65 (the
// unrounded 1.0236 / 1.56 = 0.6562 would show 0,66). Solid brick with filled joints, sigma_d
// 0,1231: N_Rk,pb = (2 x 28800 x (0,1 + 0,4 x 0,1231) + 7200 x 0,2) / 1000 = 10.0362, shown 10,04;
// N_Rd,pb = 10,04 / 2,5 = 4,016, shown 4,02 (10.0362 / 2.5 = 4.0145 would show 4,01).
TEST(MasonryVerification, EachResistanceGoesOnWithTheShownValue) {
    MasonryInput input = rodWithLeverArm();
    input.rod = {RodDiameter::d8, SteelClass::a4_70};
    input.leverArm = {LeverArmCase::nonBearingLayer, 21.4, 1};
    input.actions.NSd = 1;
    input.actions.VSd1 = 0.5;
    input.actions.sigma_d = 0.1231;
    const Verification v = completed(verifyMasonryAnchorage(input));
    ASSERT_TRUE(v.shear && v.tension);
    EXPECT_NEAR(v.shear->steel.VRks, 26 * (1 - 1 / 13.68) / 25.4, 1e-12); // N_Rd,s 26 / 1,9 = 13,68
    EXPECT_NEAR(v.shear->steel.VRks, 0.9488, 1e-4);
    EXPECT_NEAR(v.shear->steel.VRds, 0.95 / 1.56, 1e-12);
    // A tension that shows 0,00 still reduces: 26 (1 - 0.001 / 13.68) / 25.4 = 1.02355, shown 1,02.
    input.actions.NSd = 0.001;
    const Verification unreduced = completed(verifyMasonryAnchorage(input));
    EXPECT_NEAR(unreduced.shear->steel.VRks, 26 * (1 - 0.001 / 13.68) / 25.4, 1e-12);
    EXPECT_NEAR(unreduced.shear->steel.VRds, 1.02 / 1.56, 1e-12);
    EXPECT_NEAR(unreduced.shear->steel.betaVs.value, 0.5 / 0.65, 1e-12);
    EXPECT_NEAR(unreduced.tension->brickPullOut.NRkpb, 10.036224, 1e-9);
    EXPECT_NEAR(unreduced.tension->brickPullOut.NRdpb, 10.04 / 2.5, 1e-12);
}

// A tension just below N_Rd,s leaves a bending resistance that shows 0,01: the steel shear row
// divides it unrounded. d12 A4-70, non-bearing layer e1 10, alpha_M 1, N_Sd 31 kN against the
// shown N_Rd,s = 59 / 1.9 = 31,05: M_Rk,s = 92 (1 - 31 / 31.05) = 0.1481 Nm, V_Rk,s = 0.1481 / 16 =
// 0.009259 kN, V_Rd,s = 0.009259 / 1.56 = 0.005935 kN; V_Sd 0,01 gives 1.68, red (0,01 / 0,01 would
// be a green 1,00).
TEST(MasonryVerification, NearlyUsedUpBendingResistanceIsDividedUnrounded) {
    MasonryInput input = rodWithLeverArm();
    input.actions.NSd = 31;
    input.actions.VSd1 = 0.01;
    const VerificationOutcome outcome = verifyMasonryAnchorage(input);
    const Verification& v = completed(outcome);
    ASSERT_TRUE(v.shear);
    const double V_Rd_s = 92 * (1 - 31 / 31.05) / 16 / 1.56;
    EXPECT_NEAR(V_Rd_s, 0.005935, 1e-6);
    EXPECT_NEAR(v.shear->steel.VRds, V_Rd_s, 1e-9);
    EXPECT_NEAR(v.shear->steel.betaVs.value, 0.01 / V_Rd_s, 1e-9);
    EXPECT_EQ(v.shear->steel.betaVs.colour, RatioColour::red);
}

// A tension at N_Rd,s leaves the rod no bending resistance: the steel shear with lever arm is
// verified against 0 and fails without bound, and the run completes with every other row. Four
// rods d8 class 5.8 in the solid brick, non-bearing layer e1 10, N_Sd 48 kN: 12 kN on each rod
// against N_Rd,s = 18 / 1,5 = 12,00, M_Rk,s = 19 (1 - 12 / 12) = 0, V_Rd,s = 0. V_Sd,1 1 kN:
// 0,25 kN on each rod.
TEST(MasonryVerification, UsedUpBendingResistanceFailsTheSteelShearRow) {
    MasonryInput input = solidBrickGroup();
    input.leverArm = {LeverArmCase::nonBearingLayer, 10, 1};
    input.actions.NSd = 48;
    input.actions.VSd1 = 1;
    const Verification v = completed(verifyMasonryAnchorage(input));
    ASSERT_TRUE(v.tension && v.shear && v.combined);
    const SteelShearCheck& steel = v.shear->steel;
    EXPECT_TRUE(steel.bendingUsedUp);
    EXPECT_EQ(steel.M_Rk_s, 0);
    EXPECT_EQ(steel.VRks, 0);
    EXPECT_EQ(steel.VRds, 0);
    EXPECT_NEAR(steel.VhSd, 0.25, tol);
    EXPECT_TRUE(std::isinf(steel.betaVs.value));
    EXPECT_EQ(steel.betaVs.colour, RatioColour::red);
    // The other rows as ever: steel 12 / 12 = 1,00; local brick 1,00 / 1,20 = 0.83 (s2 at s_cr: two
    // rows apart); pushing out of one brick by the two rods of a row (s1 100 below l_b 240),
    // 0,50 / (2 x 288 x 0,1 / 10 / 2,5 = 2,30) = 0.217.
    EXPECT_NEAR(v.tension->steel.betaNs.value, 1, tol);
    EXPECT_NEAR(v.shear->localBrick.betaVb.value, 1 / 1.2, tol);
    const auto* push = std::get_if<BrickPushOutCheck>(&v.shear->brickPushOut);
    ASSERT_NE(push, nullptr);
    EXPECT_NEAR(push->VgSd, 0.5, tol);
    EXPECT_NEAR(push->betaVpb.value, 0.5 / 2.3, tol);
    // The combined check has no bound either.
    EXPECT_TRUE(std::isinf(v.combined->betaVmax));
    EXPECT_TRUE(std::isinf(v.combined->betaNV.value));
    EXPECT_EQ(v.combined->betaNV.colour, RatioColour::red);
    // A tension a little below N_Rd,s leaves a resistance, and a finite ratio.
    input.actions.NSd = 47.8; // 11,95 on each rod
    const Verification below = completed(verifyMasonryAnchorage(input));
    EXPECT_FALSE(below.shear->steel.bendingUsedUp);
    EXPECT_TRUE(std::isfinite(below.shear->steel.betaVs.value));
}

// The numbers of an input, to spoil one at a time.
std::vector<double*> numbersOf(MasonryInput& i) {
    return {&i.unit.f_b,       &i.unit.b_b,       &i.unit.l_b,         &i.unit.h_b,       &i.joints.thickness,
            &i.joints.d_min,   &i.leverArm.e1,    &i.leverArm.alpha_M, &i.layout.s1,      &i.layout.s2,
            &i.layout.s_min,   &i.layout.c_min,   &i.layout.h_ef,      &i.layout.h,       &i.layout.edge1.c,
            &i.layout.edge2.c, &i.layout.edge3.c, &i.layout.edge4.c,   &i.actions.NSd,    &i.actions.eN1,
            &i.actions.eN2,    &i.actions.VSd1,   &i.actions.VSd2,     &i.actions.eV1,    &i.actions.eV2,
            &i.actions.MSd1,   &i.actions.MSd2,   &i.actions.MSd3,     &i.actions.sigma_d};
}

// A choice of an input, written as a whole number whatever its list holds.
template <class Choice>
std::function<void(int)> chooser(Choice& choice) {
    return [&choice](int value) { choice = static_cast<Choice>(value); };
}

std::vector<std::function<void(int)>> choicesOf(MasonryInput& i) {
    return {chooser(i.unit.type), chooser(i.unit.position),      chooser(i.joints.mortar), chooser(i.rod.d),
            chooser(i.rod.steel), chooser(i.leverArm.leverCase), chooser(i.layout.n)};
}

TEST(MasonryVerification, Stops) {
    struct Row {
        const char* name;
        void (*change)(MasonryInput&);
        StopReason reason;
    };
    const Row rows[] = {
        {"negative e1",
         [](MasonryInput& i) {
             i.leverArm = {LeverArmCase::nonBearingLayer, -1, 1};
         },
         StopReason::negativeLeverArm},
        {"negative e1 on a bearing layer",
         [](MasonryInput& i) {
             i.leverArm = {LeverArmCase::bearingLayer, -5, 1};
         },
         StopReason::negativeLeverArm},
        {"alpha_M 0",
         [](MasonryInput& i) {
             i.leverArm = {LeverArmCase::nonBearingLayer, 10, 0};
         },
         StopReason::nonPositiveRestraint},
        {"s2 0 with four anchors", [](MasonryInput& i) { i.layout.s2 = 0; }, StopReason::missingSpacing},
        {"s1 0 with two anchors",
         [](MasonryInput& i) {
             i.layout.n = AnchorCount::two;
             i.layout.s1 = 0;
         },
         StopReason::missingSpacing},
        {"s1 below s_min", [](MasonryInput& i) { i.layout.s1 = 40; }, StopReason::spacingBelowMinimum},
        {"negative c1", [](MasonryInput& i) { i.layout.edge1.c = -10; }, StopReason::negativeEdgeDistance},
        {"c2 below c_min", [](MasonryInput& i) { i.layout.edge2.c = 40; }, StopReason::edgeBelowMinimum},
        {"negative c4", [](MasonryInput& i) { i.layout.edge4.c = -10; }, StopReason::negativeEdgeDistance},
        {"c3 below c_min", [](MasonryInput& i) { i.layout.edge3.c = 40; }, StopReason::edgeBelowMinimum},
        {"other unit, c below its edge values",
         [](MasonryInput& i) {
             i.unit = {UnitType::hollowBrick, UnitPosition::stretcher, 5.3, 120, 250, 250};
             i.layout.c_min = 0;
             i.layout.edge1.c = 90;
         },
         StopReason::edgeBelowMinimum},
        {"negative sigma_d", [](MasonryInput& i) { i.actions.sigma_d = -0.1; },
         StopReason::negativeWallCompression},
        {"negative d_min", [](MasonryInput& i) { i.joints.d_min = -1; }, StopReason::negativeJointDistance},
        {"dry joints without d_min at a loaded edge",
         [](MasonryInput& i) {
             i.joints.filled = false;
             i.layout.edge1.c = 100;
             i.actions.VSd1 = -2;
         },
         StopReason::missingJointDistance},
        {"dry joints without d_min at a loaded lower edge",
         [](MasonryInput& i) {
             i.joints.filled = false;
             i.layout.edge4.c = 100;
             i.actions.VSd2 = -2;
         },
         StopReason::missingJointDistance},
        {"wall thickness 0", [](MasonryInput& i) { i.layout.h = 0; }, StopReason::nonPositiveWallThickness},
        {"negative joint thickness", [](MasonryInput& i) { i.joints.thickness = -5; },
         StopReason::negativeJointThickness},
        {"unit without strength", [](MasonryInput& i) { i.unit.f_b = 0; }, StopReason::invalidUnit},
        {"no embedment depth", [](MasonryInput& i) { i.layout.h_ef = std::nan(""); },
         StopReason::invalidUnit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MasonryInput input = solidBrickGroup();
        input.actions.NSd = 4;
        row.change(input);
        const VerificationOutcome outcome = verifyMasonryAnchorage(input);
        const Stop* stop = outcome.ok() ? nullptr : &outcome.error().kind;
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->reason, row.reason);
        EXPECT_FALSE(stopMessage(stop->reason, MessageLanguage::italian).empty());
        EXPECT_FALSE(stopMessage(stop->reason, MessageLanguage::english).empty());
    }
    // A list left without its item (-1) or a value none of its items gives, by the place of the
    // choice in choicesOf.
    const struct {
        std::size_t choice;
        int value;
        StopReason reason;
    } choiceRows[] = {
        {0, -1, StopReason::unknownUnit},         {0, 6, StopReason::unknownUnit},
        {1, -1, StopReason::unknownUnitPosition}, {2, -1, StopReason::unknownMortarClass},
        {3, 0, StopReason::unknownRodDiameter},   {3, 14, StopReason::unknownRodDiameter},
        {4, -1, StopReason::unknownSteelClass},   {5, 0, StopReason::unknownLeverArmCase},
        {6, 3, StopReason::unknownAnchorCount},   {6, 0, StopReason::unknownAnchorCount},
    };
    for (const auto& row : choiceRows) {
        MasonryInput input = solidBrickGroup();
        input.actions.NSd = 4;
        choicesOf(input)[row.choice](row.value);
        const VerificationOutcome outcome = verifyMasonryAnchorage(input);
        const Stop* stop = outcome.ok() ? nullptr : &outcome.error().kind;
        ASSERT_NE(stop, nullptr) << row.choice << " " << row.value;
        EXPECT_EQ(stop->reason, row.reason) << row.choice << " " << row.value;
    }
    EXPECT_EQ(stopMessage(StopReason::spacingBelowMinimum, MessageLanguage::italian),
              "Valore interasse minore del valore minimo");
    EXPECT_EQ(stopMessage(StopReason::unknownRodDiameter, MessageLanguage::italian),
              "Scegliere il diametro della barra nel suo elenco: 8, 10 o 12 mm");
    EXPECT_EQ(stopMessage(StopReason::unknownRodDiameter, MessageLanguage::english),
              "Choose the rod diameter in its list: 8, 10 or 12 mm");
}

// A stop on a spacing or an edge distance names its box, as the field checks do.
TEST(MasonryVerification, StopsNameTheirBox) {
    const struct {
        void (*change)(MasonryInput&);
        const char* italian;
        const char* english;
    } rows[] = {
        {[](MasonryInput& i) { i.layout.s1 = 40; }, "Valore interasse s_1 minore del valore minimo",
         "Spacing s_1 is less than the minimum value"},
        {[](MasonryInput& i) { i.layout.s2 = 40; }, "Valore interasse s_2 minore del valore minimo",
         "Spacing s_2 is less than the minimum value"},
        {[](MasonryInput& i) { i.layout.edge1.c = 40; },
         "Valore distanza dal bordo c_1 minore del valore minimo",
         "Edge distance c_1 is less than the minimum value"},
        {[](MasonryInput& i) { i.layout.edge2.c = 40; },
         "Valore distanza dal bordo c_2 minore del valore minimo",
         "Edge distance c_2 is less than the minimum value"},
        {[](MasonryInput& i) { i.layout.edge3.c = 40; },
         "Valore distanza dal bordo c_3 minore del valore minimo",
         "Edge distance c_3 is less than the minimum value"},
        {[](MasonryInput& i) { i.layout.edge4.c = -10; }, "La distanza dal bordo c_4 non può essere negativa",
         "The edge distance c_4 cannot be negative"},
    };
    for (const auto& row : rows) {
        MasonryInput input = solidBrickGroup();
        input.actions.NSd = 4;
        row.change(input);
        const VerificationOutcome outcome = verifyMasonryAnchorage(input);
        const Stop* stop = outcome.ok() ? nullptr : &outcome.error().kind;
        ASSERT_NE(stop, nullptr) << row.english;
        EXPECT_EQ(outcome.error().italian, row.italian);
        EXPECT_EQ(outcome.error().english, row.english);
    }
}

// Whatever the input, the verification ends with its result or a stop and never throws: every
// number of the input NaN, infinite, negative, zero or beyond range, every choice out of its list
// (-1, a list without its item; one past it; far beyond), alone and all at once.
TEST(MasonryVerification, NoInputThrows) {
    const double numbers[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, -1, 0, 1e308, -1e308};
    const int choices[] = {-1, 0, 3, 6, 14, 1000};
    for (const bool shear : {false, true}) {
        const auto start = [shear] {
            MasonryInput input = solidBrickGroup();
            input.actions.NSd = 4;
            input.actions.VSd1 = shear ? 2 : 0;
            input.leverArm = {LeverArmCase::nonBearingLayer, 10, 1};
            return input;
        };
        MasonryInput probe = start();
        for (std::size_t f = 0; f < numbersOf(probe).size(); ++f) {
            for (const double v : numbers) {
                MasonryInput input = start();
                *numbersOf(input)[f] = v;
                EXPECT_NO_THROW(verifyMasonryAnchorage(input)) << "number " << f << " = " << v;
            }
        }
        for (std::size_t f = 0; f < choicesOf(probe).size(); ++f) {
            for (const int v : choices) {
                MasonryInput input = start();
                choicesOf(input)[f](v);
                EXPECT_NO_THROW(verifyMasonryAnchorage(input)) << "choice " << f << " = " << v;
            }
        }
        MasonryInput all = start();
        for (double* number : numbersOf(all))
            *number = -1;
        for (const auto& choose : choicesOf(all))
            choose(-1);
        EXPECT_NO_THROW(verifyMasonryAnchorage(all));
    }
}

TEST(MasonryVerification, AValueThatIsNotFiniteStopsTheRunAndIsNamed) {
    struct Row {
        const char* name;
        std::function<void(MasonryInput&)> change;
        const char* quantity;
    };
    const Row rows[] = {
        // 1e308 / 4 + 1e308 / (2 x 0.2) is beyond every double: the tension of rod 1.
        {"tension beyond range", [](MasonryInput& i) { i.actions.MSd1 = 1e308; }, "N_Sd (1)"},
        // An infinite spacing puts rod 1 at no finite distance from the centroid: its torsion
        // share 0 x (inf - inf) is NaN.
        {"infinite spacing",
         [](MasonryInput& i) {
             i.layout.s2 = HUGE_VAL;
             i.actions.MSd1 = 1;
         },
         "V_Sd (1)"},
        {"shear beyond range", [](MasonryInput& i) { i.actions.VSd2 = HUGE_VAL; }, "V_Sd (1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MasonryInput input = solidBrickGroup();
        input.actions.NSd = 1e308;
        row.change(input);
        const VerificationOutcome outcome = verifyMasonryAnchorage(input);
        const Stop* stop = outcome.ok() ? nullptr : &outcome.error().kind;
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->reason, StopReason::nonFiniteValue);
        EXPECT_STREQ(stop->quantity, row.quantity);
    }
    const Stop stop{StopReason::nonFiniteValue, "N_Sd,max"};
    EXPECT_EQ(stopMessage(stop, MessageLanguage::english),
              "The calculation gives no finite value for N_Sd,max");
    EXPECT_EQ(stopMessage(stop, MessageLanguage::italian), "Il calcolo non dà un valore finito per N_Sd,max");
}

TEST(MasonryVerification, AcceptedEdgeCasesOfTheInput) {
    MasonryInput input = solidBrickGroup();
    input.actions.NSd = 4;
    // e1 negative but unused without lever arm; dry joints with d_min 0 and no shear at the edges.
    input.leverArm.e1 = -3;
    input.joints.filled = false;
    EXPECT_TRUE(verifyMasonryAnchorage(input).ok());
    // Shear up the wall acts along both unconfined edges; with dry joints their check needs d_min.
    input.actions.VSd2 = 1;
    EXPECT_FALSE(verifyMasonryAnchorage(input).ok());
    input.joints.d_min = 60;
    EXPECT_TRUE(verifyMasonryAnchorage(input).ok());
}

TEST(MasonryVerification, ChecksNotRequired) {
    MasonryInput input = solidBrickGroup();
    input.actions.NSd = 4;
    input.actions.VSd1 = 2;
    input.layout.edge1 = {100, true, true};
    input.layout.edge2 = {100, true, true};
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        ASSERT_TRUE(v.shear);
        EXPECT_TRUE(std::holds_alternative<NotRequired>(v.shear->brickEdge));
        EXPECT_TRUE(std::holds_alternative<NotRequired>(v.shear->brickPushOut));
        ASSERT_TRUE(v.combined);
    }
    // Confined lists with one tick off: no edge examined, the pushing out runs.
    input.layout.edge2.confinementTicked = false;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_TRUE(std::holds_alternative<NotRequired>(v.shear->brickEdge));
        EXPECT_TRUE(std::holds_alternative<BrickPushOutCheck>(v.shear->brickPushOut));
    }
    // One edge confined, the other without shear towards it or along it: not required.
    input.layout.edge2 = {100, false, true};
    input.actions.VSd1 = -2; // towards edge 1, which is confined
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_TRUE(std::holds_alternative<NotRequired>(v.shear->brickEdge));
    }
    // An empty edge distance is not examined.
    input.layout.edge2 = {0, false, true};
    input.actions.VSd1 = 2;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_TRUE(std::holds_alternative<NotRequired>(v.shear->brickEdge));
    }
}

TEST(MasonryVerification, SolidBrickEdgeAndGoverningSide) {
    MasonryInput input = solidBrickGroup();
    input.layout.n = AnchorCount::one;
    input.layout.edge1 = {100, false, true};
    input.layout.edge2 = {100, false, true};
    // Shear along the wall face in direction 2: both edges see it along them, equal ratios.
    input.actions.VSd2 = 3;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        const auto* edge = std::get_if<BrickEdgeCheck>(&v.shear->brickEdge);
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->governing, EdgeSide::edge2);
        EXPECT_EQ(edge->k, 0.45);
        EXPECT_NEAR(edge->VRkc, 17.2353, 1e-4);
        EXPECT_NEAR(edge->VRdc, 17.24 / 2.5, 1e-12); // from the shown V_Rk,c: 6,90
        EXPECT_NEAR(edge->betaVc.value, 3 / 6.9, 1e-12);
        EXPECT_NEAR(edge->VgSd, 3, tol);
        EXPECT_EQ(edge->alpha_g_V, 1);
        EXPECT_EQ(edge->alpha_j, 1);
        EXPECT_EQ(edge->c, 100);
        EXPECT_EQ(edge->d_nom, 8);
    }
    // Shear towards edge 1 governs there.
    input.actions.VSd2 = 0;
    input.actions.VSd1 = -3;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        const auto* edge = std::get_if<BrickEdgeCheck>(&v.shear->brickEdge);
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->governing, EdgeSide::edge1);
        EXPECT_EQ(edge->k, 0.25);
        EXPECT_NEAR(edge->VRkc, 9.5752, 1e-4);
        EXPECT_NEAR(edge->VRdc, 9.58 / 2.5, 1e-12);     // 3,83
        EXPECT_NEAR(edge->betaVc.value, 3 / 3.83, tol); // from the shown 3,83
    }
}

TEST(MasonryVerification, OtherUnitEdgeAndPlasteredWall) {
    MasonryInput input = solidBrickGroup();
    input.unit = {UnitType::hollowBrick, UnitPosition::stretcher, 5.3, 120, 250, 250};
    input.layout.n = AnchorCount::two;
    input.layout.s1 = 120;
    input.layout.s_min = 100;
    input.layout.c_min = 100;
    input.layout.h_ef = 85;
    input.layout.edge2 = {130, false, true};
    input.joints.plasteredWall = true;
    input.actions.NSd = 1;
    input.actions.VSd1 = 1; // towards edge 2
    const Verification v = completed(verifyMasonryAnchorage(input));
    ASSERT_TRUE(v.shear);
    const auto* edge = std::get_if<BrickEdgeCheck>(&v.shear->brickEdge);
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->solidBrickFormula);
    EXPECT_EQ(edge->governing, EdgeSide::edge2);
    EXPECT_NEAR(edge->VRkc, 1.5, tol); // 1.25 + 1.25 * 30 / 150 per anchor
    EXPECT_NEAR(edge->VRdc, 2 * 1.5 / 2.5, tol);
    EXPECT_EQ(edge->alpha_g_V, 2);
    EXPECT_EQ(edge->alpha_j, 1); // the edge keeps 1 on a plastered wall
    EXPECT_EQ(v.shear->localBrick.alpha_j, 0.75);
    EXPECT_EQ(v.tension->pullOut.alpha_j, 0.75);
    EXPECT_EQ(v.tension->brickBreakout.alpha_j, 0.75);
    EXPECT_EQ(v.certification.d0, 12); // d8 in a unit with holes
    EXPECT_EQ(v.masonry.f_vk0, 0.15);
}

// The brick edge at every edge the shear points at or runs along: the upper edge (c3) takes the
// shear up the wall as the right-hand edge (c2) takes the shear to the right, the lower edge (c4)
// the shear down the wall, each with the magnitudes of the other direction's components along it.
// The same unit rules at every edge. One rod unless said otherwise; resistances and ratios worked
// by hand from ETAG 029 Annex C:
//   solid brick d8, h_ef 80, f_b 73: V_Rk,c = k 8^0,5 10^0,2 73^0,5 c^1,5 / 1000, with
//   8^0,5 10^0,2 73^0,5 = 38,30067, so 9,57517 at k 0,25 and c 100, 17,23530 at k 0,45;
//   other units: v = 1,25 + 1,25 (c - 100) / 150 kN a rod towards the edge, 2,5 along it.
TEST(MasonryVerification, EveryEdgeTheShearPointsAt) {
    struct Row {
        const char* name;
        bool porotherm; // Porotherm 25 P+W with d12 class 5.8, else the solid brick with d8
        bool filled;
        AnchorCount n;
        double s1;
        SideEdge edges[4]; // c1 to c4
        double VSd1, VSd2, MSd3;
        bool checked; // the brick edge is checked
        EdgeSide governing;
        double c;    // mm, the distance used
        double VRkc; // kN, the shown value (per rod for the other units)
        double VRdc; // kN
        double VgSd; // kN
        double beta; // acting over the shown V_Rd,c
        bool pushOut;
    };
    const SideEdge none{0, false, true};
    const auto at = [](double c) { return SideEdge{c, false, true}; };
    const auto confinedAt = [](double c) { return SideEdge{c, true, true}; };
    const double r2 = std::sqrt(2.0);
    // clang-format off
    const Row rows[] = {
        // 0,8 kN up the wall towards c3 at 120: v = 1,25 + 1,25 x 20 / 150 = 1,41667, shown 1,42;
        // V_Rd,c = 1 x 1,42 / 2,5 = 0,568, shown 0,57; 0,80 / 0,57 = 1,40351, red
        {"porotherm, towards c3", true, true, AnchorCount::one, 0, {none, none, at(120), none},
         0, 0.8, 0, true, EdgeSide::edge3, 120, 1.41667, 0.568, 0.8, 0.8 / 0.57, true},
        {"porotherm, towards c4", true, true, AnchorCount::one, 0, {none, none, none, at(120)},
         0, -0.8, 0, true, EdgeSide::edge4, 120, 1.41667, 0.568, 0.8, 0.8 / 0.57, true},
        // Away from c4 with nothing along it: no load on that edge
        {"porotherm, away from c4", true, true, AnchorCount::one, 0, {none, none, none, at(120)},
         0, 0.8, 0, false, EdgeSide::edge1, 0, 0, 0, 0, 0, true},
        {"porotherm, c3 confined", true, true, AnchorCount::one, 0, {none, none, confinedAt(120), none},
         0, 0.8, 0, false, EdgeSide::edge1, 0, 0, 0, 0, 0, true},
        // Along c3: k 0,45, V_Rk,c 17,24, V_Rd,c = 17,24 / 2,5 = 6,896, shown 6,90; 3 / 6,90 = 0,43478
        {"solid, along c3", false, true, AnchorCount::one, 0, {none, none, at(100), none},
         3, 0, 0, true, EdgeSide::edge3, 100, 17.23530, 6.896, 3, 3 / 6.90, true},
        // Dry joints, d_min 300, h 120, h_b 60, towards c4 at 100: c = min(100, 300, 80, 20) = 20;
        // V_Rk,c = 0,25 x 38,30067 x 20^1,5 / 1000 = 0,85643, shown 0,86; 0,86 / 2,5 = 0,344, 0,34;
        // 1 / 0,34 = 2,94118, red
        {"solid dry, towards c4", false, false, AnchorCount::one, 0, {none, none, none, at(100)},
         0, -1, 0, true, EdgeSide::edge4, 20, 0.85643, 0.344, 1, 1 / 0.34, true},
        // 1 kN towards c2 and 1 kN towards c3, each edge hypot(1, 1) = 1,41421 (k 0,25). c2 at 100:
        // 9,58 / 2,5 = 3,832, 3,83, ratio 0,36925; c3 at 200: 9,57517 x 2,82843 = 27,08267, shown
        // 27,08, 10,832, 10,83, ratio 0,13058. The nearer edge governs, whichever it is.
        {"solid, c2 nearer than c3", false, true, AnchorCount::one, 0, {none, at(100), at(200), none},
         1, 1, 0, true, EdgeSide::edge2, 100, 9.57517, 3.832, r2, r2 / 3.83, true},
        {"solid, c3 nearer than c2", false, true, AnchorCount::one, 0, {none, at(200), at(100), none},
         1, 1, 0, true, EdgeSide::edge3, 100, 9.57517, 3.832, r2, r2 / 3.83, true},
        // Both side edges confined: no pushing out, and the upper edge is checked all the same:
        // 1 / 3,83 = 0,26110
        {"solid, side edges confined, towards c3", false, true, AnchorCount::one, 0,
         {confinedAt(100), confinedAt(100), at(100), none},
         0, 1, 0, true, EdgeSide::edge3, 100, 9.57517, 3.832, 1, 1 / 3.83, false},
        // Two rods 200 apart, V_Sd,1 2 and M_Sd,3 0,2: k = 0,2 / 0,02 = 10 kN/m, T2 = +1 at the
        // left rod and -1 at the right one, V1 = 1 each. Towards c3: P = +1 (left rod), Q = |1| +
        // |1| = 2: hypot(1, 2) = 2,23607. Porotherm at c3 150: v = 1,25 + 1,25 x 50 / 150 =
        // 1,66667, shown 1,67; V_Rd,c = 2 x 1,67 / 2,5 = 1,336, 1,34; 2,23607 / 1,34 = 1,66871, red
        {"porotherm, two rods twisted, towards c3", true, true, AnchorCount::two, 200,
         {none, none, at(150), none},
         2, 0, 0.2, true, EdgeSide::edge3, 150, 1.66667, 1.336, std::sqrt(5.0), std::sqrt(5.0) / 1.34, true},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MasonryInput input = solidBrickGroup();
        if (row.porotherm) {
            input.unit = {UnitType::porotherm25, UnitPosition::stretcher, 15, 238, 373, 250};
            input.rod = {RodDiameter::d12, SteelClass::class58};
            input.layout.s_min = 120;
            input.layout.c_min = 120;
            input.layout.h_ef = 85;
            input.layout.h = 238;
            input.joints.d_min = 200;
        }
        input.joints.filled = row.filled;
        if (!row.filled) input.joints.d_min = 300;
        input.layout.n = row.n;
        input.layout.s1 = row.s1;
        input.layout.edge1 = row.edges[0];
        input.layout.edge2 = row.edges[1];
        input.layout.edge3 = row.edges[2];
        input.layout.edge4 = row.edges[3];
        input.actions.NSd = 0.1;
        input.actions.VSd1 = row.VSd1;
        input.actions.VSd2 = row.VSd2;
        input.actions.MSd3 = row.MSd3;
        const Verification v = completed(verifyMasonryAnchorage(input));
        ASSERT_TRUE(v.shear);
        EXPECT_EQ(std::holds_alternative<BrickPushOutCheck>(v.shear->brickPushOut), row.pushOut);
        const auto* edge = std::get_if<BrickEdgeCheck>(&v.shear->brickEdge);
        ASSERT_EQ(edge != nullptr, row.checked);
        if (!edge) continue;
        EXPECT_EQ(edge->governing, row.governing);
        EXPECT_EQ(edge->solidBrickFormula, !row.porotherm);
        EXPECT_NEAR(edge->c, row.c, tol);
        EXPECT_NEAR(edge->VRkc, row.VRkc, 5e-6);
        EXPECT_NEAR(edge->VRdc, row.VRdc, 1e-12);
        EXPECT_NEAR(edge->VgSd, row.VgSd, 1e-12);
        EXPECT_NEAR(edge->betaVc.value, row.beta, 1e-12);
        EXPECT_EQ(edge->betaVc.colour, row.beta > 1 ? RatioColour::red : RatioColour::green);
    }
}

// The example of an engineer's everyday design: one d12 class 5.8 in Porotherm 25 P+W, N 0,1 kN,
// 0,8 kN up the wall towards an upper edge at 120 mm. Pull-out and brick breakout 0,1 / (2,5 /
// 2,5) = 0,10 govern the tension; the edge row 0,80 / 0,57 = 1,40351 the shear: combined 0,10 +
// 1,40351 = 1,50351, red against 1,0 (the local brick failure alone gave 0,10 + 0,80 = 0,90, green).
TEST(MasonryVerification, ShearTowardsTheUpperEdgeFailsTheCombinedCheck) {
    MasonryInput input = solidBrickGroup();
    input.unit = {UnitType::porotherm25, UnitPosition::stretcher, 15, 238, 373, 250};
    input.rod = {RodDiameter::d12, SteelClass::class58};
    input.layout = {AnchorCount::one, 0, 0, 120, 120, 85, 238, {}, {}, {120, false, true}, {}};
    input.joints.d_min = 200;
    input.actions.NSd = 0.1;
    input.actions.VSd2 = 0.8;
    const Verification v = completed(verifyMasonryAnchorage(input));
    ASSERT_TRUE(v.combined);
    EXPECT_NEAR(v.combined->betaNmax, 0.1, 1e-12);
    EXPECT_NEAR(v.combined->betaVmax, 0.8 / 0.57, 1e-12);
    EXPECT_NEAR(v.combined->betaNV.value, 0.1 + 0.8 / 0.57, 1e-12);
    EXPECT_EQ(v.combined->betaNV.colour, RatioColour::red);
    EXPECT_NEAR(v.shear->localBrick.betaVb.value, 0.8, 1e-12);
}

TEST(MasonryVerification, CompressedGroupAndShearOnly) {
    MasonryInput input = solidBrickGroup();
    input.actions.NSd = -10;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_TRUE(v.compressedGroup);
        EXPECT_FALSE(v.tension);
        EXPECT_FALSE(v.shear);
        EXPECT_FALSE(v.combined);
        EXPECT_NEAR(v.loads.anchors[3].N, -2.5, tol);
    }
    input.actions.VSd1 = 4;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_FALSE(v.compressedGroup);
        EXPECT_FALSE(v.tension);
        ASSERT_TRUE(v.shear);
        EXPECT_FALSE(v.combined);
        EXPECT_EQ(v.masonry.f_vk0, 0.2);
        EXPECT_NEAR(v.masonry.A_o, 28800, tol);
    }
}

TEST(MasonryVerification, CombinedCheckOnTheSolidBrick) {
    MasonryInput input = solidBrickGroup();
    input.layout.n = AnchorCount::one;
    input.layout.edge1 = {100, true, true};
    input.layout.edge2 = {100, true, true};
    // Pull-out governs tension (N_Rd,p = 0.6) and local brick failure governs shear (V_Rd,b = 0.6).
    input.actions.NSd = 0.36; // 0.60 + 0.60, the limit included
    input.actions.VSd1 = 0.36;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        ASSERT_TRUE(v.combined);
        EXPECT_NEAR(v.combined->betaNmax, 0.6, tol);
        EXPECT_NEAR(v.combined->betaVmax, 0.6, tol);
        EXPECT_NEAR(v.combined->betaNV.value, 1.2, 1e-12);
        EXPECT_EQ(v.combined->betaNV.colour, RatioColour::green);
        EXPECT_EQ(v.combined->limit, 1.2);
    }
    input.actions.NSd = 0.366; // 0,366 / 0,60 = 0,61; 0,61 + 0,60
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_NEAR(v.combined->betaNV.value, 1.21, 1e-12);
        EXPECT_EQ(v.combined->betaNV.colour, RatioColour::red);
    }
    // 0,3629 / 0,60 = 0,60483 twice: each row shows 0,60, the sum 1,20967 shows 1,21, red.
    input.actions.NSd = 0.3629;
    input.actions.VSd1 = 0.3629;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_NEAR(v.combined->betaNmax, 0.3629 / 0.6, 1e-12);
        EXPECT_NEAR(v.combined->betaVmax, 0.3629 / 0.6, 1e-12);
        EXPECT_NEAR(v.combined->betaNV.value, 1.2096666666666667, 1e-12);
        EXPECT_EQ(v.combined->betaNV.colour, RatioColour::red);
    }
    input.unit = {UnitType::doubleUniBrick, UnitPosition::stretcher, 18.3, 120, 240, 120};
    input.layout.c_min = 100;
    input.actions.NSd = 0.7; // N_Rd,p = 3.5 / 2.5 = 1.4: 0.5
    input.actions.VSd1 = 0.7;
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_NEAR(v.combined->betaNV.value, 1.0, 1e-12);
        EXPECT_EQ(v.combined->limit, 1.0);
    }
    input.actions.NSd = 0.714; // 0,714 / 1,40 = 0,51; 0,51 + 0,50
    {
        const Verification& v = completed(verifyMasonryAnchorage(input));
        EXPECT_EQ(v.combined->betaNV.colour, RatioColour::red);
    }
}

} // namespace
} // namespace tenacor::masonry::verification
