// A group of anchors loads the masonry with the load of all its anchors: a close group (alpha_g 1)
// is one breakout body that carries every anchor, bodies apart meet the group load only as far as
// they share it, a unit pulled or pushed out carries every anchor that may stand in it, and an edge
// takes the shear along it of every anchor, so no ratio may fall when the anchors move closer
// together.
#include "masonry/kernel/masonry_verification.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tenacor::masonry::verification {
namespace {

// Four rods d12 A4-70 in "Forato" (N_Rk = V_Rk,b = 1,5 kN, s_cr = 250 mm), joints filled, no edge.
MasonryInput hollowBrickGroup(double s1, double s2) {
    MasonryInput input;
    input.unit = {UnitType::hollowBrick, UnitPosition::stretcher, 5.3, 120, 250, 250};
    input.joints = {true, MortarClass::m5ToM9, 5, false, 0};
    input.rod = {RodDiameter::d12, SteelClass::a4_70};
    input.leverArm = {LeverArmCase::withoutLeverArm, 0, 1};
    input.layout.n = AnchorCount::four;
    input.layout.s1 = s1;
    input.layout.s2 = s2;
    input.layout.s_min = 120;
    input.layout.c_min = 120;
    input.layout.h_ef = 85;
    input.layout.h = 250;
    return input;
}

Verification completed(const MasonryInput& input) {
    const VerificationOutcome outcome = verifyMasonryAnchorage(input);
    if (const Stop* stop = outcome.ok() ? nullptr : &outcome.error().kind) {
        ADD_FAILURE() << "stopped: " << stopMessage(*stop, MessageLanguage::english);
        return {};
    }
    return outcome.value();
}

// s1 = s2 = 120, below s_cr: one breakout body, alpha_g 1, N_Rd,b = V_Rd,b = 1,5 x 1 x 1 / 2,5 =
// 0,60 kN. N_Sd 0,66 kN and V_Sd,1 0,5 kN give 0,165 and 0,125 kN on each rod; the body carries
// all four: 0,66 / 0,60 = 1,10 (red) and 0,50 / 0,60 = 0,833 (0,83). Combined: 1,10 + 0,833 = 1,933
// (1,93) against 1,0, red. The same rods apart (s1 320) are two columns with 0,33 kN each: equal
// bodies keep alpha_g 2, 0,66 / 1,20 = 0,55.
TEST(GroupLoad, ACloseGroupCarriesTheLoadOfAllItsAnchors) {
    MasonryInput input = hollowBrickGroup(120, 120);
    input.actions.NSd = 0.66;
    input.actions.VSd1 = 0.5;
    const Verification v = completed(input);
    ASSERT_TRUE(v.tension && v.shear && v.combined);
    const BrickBreakoutCheck& breakout = v.tension->brickBreakout;
    EXPECT_EQ(breakout.alpha_g_N, 1);
    EXPECT_NEAR(breakout.NRdb, 0.6, 1e-12);
    EXPECT_NEAR(breakout.NgSd, 0.66, 1e-12);
    EXPECT_NEAR(breakout.betaNb.value, 0.66 / 0.6, 1e-12);
    EXPECT_EQ(breakout.betaNb.colour, RatioColour::red);
    const LocalBrickCheck& local = v.shear->localBrick;
    EXPECT_EQ(local.alpha_g_V, 1);
    EXPECT_NEAR(local.VRdb, 0.6, 1e-12);
    EXPECT_NEAR(local.VgSd, 0.5, 1e-12);
    EXPECT_NEAR(local.betaVb.value, 0.5 / 0.6, 1e-12);
    EXPECT_EQ(local.betaVb.colour, RatioColour::green);
    EXPECT_NEAR(v.combined->betaNmax, 1.10, 1e-12);
    EXPECT_NEAR(v.combined->betaVmax, 0.5 / 0.6, 1e-12);
    EXPECT_NEAR(v.combined->betaNV.value, 1.1 + 0.5 / 0.6, 1e-12);
    EXPECT_EQ(v.combined->betaNV.colour, RatioColour::red);

    const Verification apart = completed([&] {
        MasonryInput moved = input;
        moved.layout.s1 = 320;
        return moved;
    }());
    EXPECT_EQ(apart.tension->brickBreakout.alpha_g_N, 2);
    EXPECT_NEAR(apart.tension->brickBreakout.NgSd_body, 0.33, 1e-12);
    EXPECT_NEAR(apart.tension->brickBreakout.betaNb.value, 0.66 / 1.2, 1e-12);
    EXPECT_EQ(apart.shear->localBrick.alpha_g_V, 2);
    EXPECT_NEAR(apart.shear->localBrick.betaVb.value, 0.5 / 1.2, 1e-12);
}

// Bodies apart that share the group load unequally: the group load meets alpha_g,eff = min(alpha_g,
// group load / most loaded body's load) bodies, rounded down to two decimals, and the resistance is
// rounded down with it. Four rods d12 A4-70 in "Forato" (1,5 kN, s_cr 250, one body 1,5 / 2,5 =
// 0,60 kN), joints filled, no edge.
//   Shear: s1 250, s2 1000 (each rod apart, alpha_g 4), V_Sd,1 2 kN, M_Sd,3 1,0625 kNm. I_p = 4 x
//   (0,125² + 0,5²) = 1,0625 m², so the torsion gives 1 kN/m: T1 = +-0,5 (top, bottom) and T2 = -+0,125
//   (left, right). Top rods: V1 = 0,5 + 0,5 = 1, V2 = +-0,125, V = 1,00778; bottom rods: V1 = 0, V =
//   0,125. Group 2,26556; alpha_g,eff = min(4, 2,26556 / 1,00778 = 2,248) = 2,24; V_Rd,b = 1,5 x 1 x
//   2,24 / 2,5 = 1,344, 1,34; 2,26556 / 1,34 = 1,69, red (each top rod 1,00778 / 0,60 = 1,68). As
//   four bodies: 2,27 / 2,40 = 0,95, green.
//   Tension: s1 250 (columns apart), s2 120 (rows together): alpha_g 2. N_Sd 0,8, M_Sd,1 0,06 and
//   M_Sd,2 -0,1 kNm: 0,2 +- 0,06 / (2 x 0,12) = +-0,25 (rows) +- 0,1 / (2 x 0,25) = +-0,2 (columns):
//   0,25, 0,65, -0,25 and 0,15 kN. N+ = 1,05; left column 0,25 + 0 (compressed), right 0,65 + 0,15 =
//   0,80; alpha_g,eff = min(2, 1,05 / 0,80 = 1,3125) = 1,31; N_Rd,b = 1,5 x 1,31 / 2,5 = 0,786, 0,78;
//   1,05 / 0,78 = 1,35, red (the right column 0,80 / 0,60 = 1,33; as two bodies 1,05 / 1,20 = 0,88).
TEST(GroupLoad, BodiesApartMeetTheGroupLoadAsFarAsTheyShareIt) {
    MasonryInput shear = hollowBrickGroup(250, 1000);
    shear.actions.VSd1 = 2;
    shear.actions.MSd3 = 1.0625;
    const Verification v = completed(shear);
    ASSERT_TRUE(v.shear);
    const LocalBrickCheck& local = v.shear->localBrick;
    const double V_top = std::hypot(1.0, 0.125);
    EXPECT_NEAR(local.VgSd, 2 * V_top + 2 * 0.125, 1e-12);
    EXPECT_NEAR(local.VgSd_body, V_top, 1e-12);
    EXPECT_EQ(local.alpha_g_V, 2.24);
    EXPECT_EQ(local.VRdb, 1.34);
    EXPECT_NEAR(local.betaVb.value, (2 * V_top + 0.25) / 1.34, 1e-12);
    EXPECT_NEAR(local.betaVb.value, 1.6907, 1e-4);
    EXPECT_EQ(local.betaVb.colour, RatioColour::red);

    MasonryInput tension = hollowBrickGroup(250, 120);
    tension.actions.NSd = 0.8;
    tension.actions.MSd1 = 0.06;
    tension.actions.MSd2 = -0.1;
    const Verification t = completed(tension);
    ASSERT_TRUE(t.tension);
    const BrickBreakoutCheck& breakout = t.tension->brickBreakout;
    EXPECT_NEAR(breakout.NgSd, 1.05, 1e-12);
    EXPECT_NEAR(breakout.NgSd_body, 0.8, 1e-12);
    EXPECT_EQ(breakout.alpha_g_N, 1.31);
    EXPECT_EQ(breakout.NRdb, 0.78);
    EXPECT_NEAR(breakout.betaNb.value, 1.05 / 0.78, 1e-12);
    EXPECT_EQ(breakout.betaNb.colour, RatioColour::red);
}

// Four rods d8 class 5.8 in the solid brick (stretcher: l_b 240, b_b 120, h_b 60; f_vk0 0,20 with
// mortar M5 to M9), joints filled, sigma_d 0, no edge; N_Sd 2,4 kN and V_Sd,1 2 kN, 0,60 and 0,50 kN
// on each rod.
//   N_Rk,pb = (2 x 28 800 x 0,5 x 0,20 + 7 200 x 0,20) / 1000 = 5,76 + 1,44 = 7,20 kN,
//   N_Rd,pb = 7,20 / 2,5 = 2,88 kN; V_Rk,pb = 5,76 kN, V_Rd,pb = 5,76 / 2,5 = 2,304, shown 2,30 kN.
// Two rods of a row stand in one unit when s1 < 240, two of a column when s2 < 60, so the unit
// carries 1, 2 or 4 rods: 0,60 / 2,88 = 0,21 and 0,50 / 2,30 = 0,22 apart (what the largest rod alone
// gave at every spacing); a row or a column 1,20 / 2,88 = 0,42 and 1,00 / 2,30 = 0,43; all four
// 2,40 / 2,88 = 0,83 and 2,00 / 2,30 = 0,87. From apart to a row in one unit (s1 300 to 200, s2
// 200, all at or beyond s_cr 160) the breakout bodies stay apart: that rise is the unit's alone.
TEST(GroupLoad, OneUnitCarriesEveryAnchorThatMayStandInIt) {
    struct Step {
        const char* name;
        double s1, s2;
        double rodsInOneUnit;
    };
    const Step steps[] = {{"apart", 300, 200, 1},
                          {"a row in one unit", 200, 200, 2},
                          {"a column in one unit", 300, 50, 2},
                          {"all four in one unit", 200, 50, 4}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        MasonryInput input;
        input.unit = {UnitType::solidBrick, UnitPosition::stretcher, 73, 120, 240, 60};
        input.joints = {true, MortarClass::m5ToM9, 5, false, 0};
        input.rod = {RodDiameter::d8, SteelClass::class58};
        input.leverArm = {LeverArmCase::withoutLeverArm, 0, 1};
        input.layout.n = AnchorCount::four;
        input.layout.s1 = step.s1;
        input.layout.s2 = step.s2;
        input.layout.s_min = 50;
        input.layout.c_min = 50;
        input.layout.h_ef = 80;
        input.layout.h = 120;
        input.actions.NSd = 2.4;
        input.actions.VSd1 = 2;
        const Verification v = completed(input);
        ASSERT_TRUE(v.tension && v.shear);
        const BrickPullOutCheck& pull = v.tension->brickPullOut;
        EXPECT_NEAR(pull.NRdpb, 2.88, 1e-12);
        EXPECT_NEAR(pull.NgSd, 0.6 * step.rodsInOneUnit, 1e-12);
        EXPECT_NEAR(pull.betaNpb.value, 0.6 * step.rodsInOneUnit / 2.88, 1e-12);
        EXPECT_EQ(pull.betaNpb.colour, RatioColour::green);
        const auto* push = std::get_if<BrickPushOutCheck>(&v.shear->brickPushOut);
        ASSERT_NE(push, nullptr);
        EXPECT_NEAR(push->VRdpb, 2.304, 1e-12);
        EXPECT_NEAR(push->VgSd, 0.5 * step.rodsInOneUnit, 1e-12);
        EXPECT_NEAR(push->betaVpb.value, 0.5 * step.rodsInOneUnit / 2.3, 1e-12);
        EXPECT_EQ(push->betaVpb.colour, RatioColour::green);
    }
}

// Two rods d10 class 5.8 in "Forato", joints filled, only the edge at c2 = 150 mm, V_Sd,2 2 kN up
// the wall with a torsion M_Sd,3 of 0,2 kNm. Nothing points at the edge, so the shear runs along
// it: V_Rk,c = 2,5 kN a rod, V_Rd,c = 2 x 2,50 / 2,5 = 2,00 kN. Torsion adds T2 = +-1000 x 0,2 / s1
// to the 1 kN of each rod, and the edge takes |V2| of both rods:
//   s1 400: 1,5 and 0,5, 2,00 / 2,00 = 1,00 (the right column alone: 0,50 / 2,00 = 0,25)
//   s1 200: 2,0 and 0,0, 2,00 / 2,00 = 1,00 (the right column alone: 0, no check at all)
//   s1 100: 3,0 and -1,0, 4,00 / 2,00 = 2,00, red (the right column alone: 1,00 / 2,00 = 0,50)
TEST(GroupLoad, TheBrickEdgeTakesTheShearAlongItOfEveryAnchor) {
    struct Step {
        double s1;
        double acting, ratio;
        RatioColour colour;
    };
    const Step steps[] = {
        {400, 2, 1, RatioColour::green}, {200, 2, 1, RatioColour::green}, {100, 4, 2, RatioColour::red}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.s1);
        MasonryInput input;
        input.unit = {UnitType::hollowBrick, UnitPosition::stretcher, 5.3, 120, 250, 250};
        input.joints = {true, MortarClass::m5ToM9, 5, false, 0};
        input.rod = {RodDiameter::d10, SteelClass::class58};
        input.leverArm = {LeverArmCase::withoutLeverArm, 0, 1};
        input.layout.n = AnchorCount::two;
        input.layout.s1 = step.s1;
        input.layout.s_min = 100;
        input.layout.c_min = 100;
        input.layout.h_ef = 85;
        input.layout.h = 120;
        input.layout.edge2 = {150, false, true};
        input.actions.VSd2 = 2;
        input.actions.MSd3 = 0.2;
        const Verification v = completed(input);
        ASSERT_TRUE(v.shear);
        const auto* edge = std::get_if<BrickEdgeCheck>(&v.shear->brickEdge);
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->governing, EdgeSide::edge2);
        EXPECT_NEAR(edge->VRkc, 2.5, 1e-12);
        EXPECT_NEAR(edge->VRdc, 2, 1e-12);
        EXPECT_NEAR(edge->VgSd, step.acting, 1e-9);
        EXPECT_NEAR(edge->betaVc.value, step.ratio, 1e-12);
        EXPECT_EQ(edge->betaVc.colour, step.colour);
    }
}

// Where the spreading still lowers a ratio as one spacing shrinks below the other: under torsion the
// shear of the lower rods turns from towards the edge to along it, and the edge value per rod of the
// units with holes jumps from 1,5 to 2,5 kN. Four rods d12 A4-70 in "Mattone Doppio UNI" (s_cr 240),
// joints filled, a free edge only at c2 130, V_Sd,1 -0,954, V_Sd,2 0,797, M_Sd,3 -0,182, s1 185:
//   s2 155: I_p = 4 x (0,0925² + 0,0775²) = 0,05825 m², k = -0,182 / 0,05825 = -3,1245 kN/m; the
//   lower rods V1 = 3,1245 x 0,0775 - 0,2385 = +0,00365 towards c2 (0,0073 both), V2 = -+0,2890 +
//   0,1993 = -0,0898 and 0,4883: hypot(0,0073, 1,1561) = 1,1561 against 4 x 1,50 / 2,5 = 2,40: 0,48.
//   s2 139: I_p = 0,053546 m², k = -3,3989; V1 = 3,3989 x 0,0695 - 0,2385 = -0,0023, nothing towards
//   c2; |V2| 0,1152 and 0,5137 twice, 1,2576 against 4 x 2,50 / 2,5 = 4,00: 0,314, 0,31.
TEST(GroupLoad, TheEdgeRatioFallsWhenTheShearTurnsAlongTheEdge) {
    struct Step {
        double s2;
        double VRkc, VRdc, acting, ratio;
    };
    const Step steps[] = {{155, 1.5, 2.4, 1.1560745, 0.4816977}, {139, 2.5, 4, 1.2576103, 0.3144026}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.s2);
        MasonryInput input = hollowBrickGroup(185, step.s2);
        input.unit = {UnitType::doubleUniBrick, UnitPosition::stretcher, 18.3, 120, 240, 120};
        input.layout.edge2 = {130, false, true};
        input.actions.VSd1 = -0.954;
        input.actions.VSd2 = 0.797;
        input.actions.MSd3 = -0.182;
        const Verification v = completed(input);
        ASSERT_TRUE(v.shear);
        const auto* edge = std::get_if<BrickEdgeCheck>(&v.shear->brickEdge);
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->governing, EdgeSide::edge2);
        EXPECT_NEAR(edge->VRkc, step.VRkc, 1e-12);
        EXPECT_NEAR(edge->VRdc, step.VRdc, 1e-12);
        EXPECT_NEAR(edge->VgSd, step.acting, 1e-7);
        EXPECT_NEAR(edge->betaVc.value, step.ratio, 1e-7);
        EXPECT_EQ(edge->betaVc.colour, RatioColour::green);
    }
}

// Every ratio a run shows, by its row: the single checks, the combined sum.
std::vector<std::pair<std::string, double>> ratios(const Verification& v) {
    std::vector<std::pair<std::string, double>> all;
    if (v.tension)
        all.insert(all.end(), {{"steel N", v.tension->steel.betaNs.value},
                               {"pull-out", v.tension->pullOut.betaNp.value},
                               {"brick breakout", v.tension->brickBreakout.betaNb.value},
                               {"pull-out of one brick", v.tension->brickPullOut.betaNpb.value}});
    if (v.shear) {
        all.insert(all.end(), {{"steel V", v.shear->steel.betaVs.value},
                               {"local brick", v.shear->localBrick.betaVb.value}});
        if (const auto* edge = std::get_if<BrickEdgeCheck>(&v.shear->brickEdge))
            all.emplace_back("brick edge", edge->betaVc.value);
        if (const auto* push = std::get_if<BrickPushOutCheck>(&v.shear->brickPushOut))
            all.emplace_back("pushing out", push->betaVpb.value);
    }
    if (v.combined) all.emplace_back("combined", v.combined->betaNV.value);
    return all;
}

// A group moved from apart (spacings at 2,5 s_cr) to close (the installation minimum) under loads of
// every kind: both spacings shrinking together, s1 alone with s2 at 120 (four anchors as two pairs,
// then one body, the fault's own case) and s2 alone with s1 at 120. No ratio falls on the way, under
// torsion included: the brick edge takes the shear along the edge of every anchor, not of the
// column nearest to it, between which torsion moves that shear as the group closes; and while the
// shrinking spacing stays at or above the other one, both components of each anchor's torsion
// share, M_t s2 / (2 I_p) and M_t s1 / (2 I_p), grow.
TEST(GroupLoad, NoRatioFallsWhenTheAnchorsMoveCloser) {
    struct Load {
        const char* name;
        Actions actions;
    };
    // NSd, eN1, eN2, VSd1, VSd2, eV1, eV2, MSd1, MSd2, MSd3, sigma_d
    const Load loads[] = {
        {"concentric", {0.66, 0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0}},
        {"skew shear", {0.4, 0, 0, -0.3, 0.4, 0, 0, 0, 0, 0, 0}},
        {"eccentric tension", {0.8, 60, -40, 0.2, 0, 0, 0, 0, 0, 0, 0}},
        {"moments with anchors in compression", {0.2, 0, 0, 0.3, 0, 0, 0, 0.15, -0.1, 0, 0}},
        {"torsion", {0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0.05, 0}},
        {"torsion with shear", {0.3, 0, 0, 0.2, -0.1, 0, 0, 0, 0, 0.04, 0.1}},
        {"eccentric shears", {0.5, 0, 0, 0.3, 0.2, 80, -60, 0, 0, 0, 0}},
        {"torsion with shear up the wall", {0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0.05, 0}},
        {"torsion with shear along the wall", {0, 0, 0, 0.5, 0, 0, 0, 0, 0, 0.05, 0}},
    };
    struct Move {
        const char* name;
        AnchorCount n;
        bool s1Moves, s2Moves; // a spacing that does not move stays at 120
    };
    const Move moves[] = {{"two anchors", AnchorCount::two, true, false},
                          {"four, both spacings", AnchorCount::four, true, true},
                          {"four, s1 alone", AnchorCount::four, true, false},
                          {"four, s2 alone", AnchorCount::four, false, true}};
    const double spacings[] = {625, 400, 300, 250, 249, 200, 160, 120};
    for (const Move& move : moves)
        for (const Load& load : loads) {
            SCOPED_TRACE(load.name);
            SCOPED_TRACE(move.name);
            std::vector<std::pair<std::string, double>> before;
            for (const double s : spacings) {
                SCOPED_TRACE(s);
                const double s1 = move.s1Moves ? s : 120;
                const double s2 = move.n != AnchorCount::four ? 0 : move.s2Moves ? s : 120;
                MasonryInput input = hollowBrickGroup(s1, s2);
                input.layout.n = move.n;
                input.layout.edge1 = {300, false, true};
                input.layout.edge2 = {300, false, true};
                input.actions = load.actions;
                const std::vector<std::pair<std::string, double>> now = ratios(completed(input));
                if (!before.empty()) {
                    ASSERT_EQ(now.size(), before.size());
                    for (std::size_t i = 0; i < now.size(); ++i) {
                        SCOPED_TRACE(now[i].first);
                        EXPECT_GE(now[i].second, before[i].second - 1e-12);
                    }
                }
                before = now;
            }
        }
}

} // namespace
} // namespace tenacor::masonry::verification
