// A group of anchors loads the masonry with the load of all its anchors: a close group (alpha_g 1)
// is one breakout body that carries every anchor, so no ratio may fall when the anchors move
// closer together.
#include "masonry/verification/masonry_verification.h"

#include <array>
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
    if (const Stop* stop = std::get_if<Stop>(&outcome)) {
        ADD_FAILURE() << "stopped: " << stopMessage(*stop, MessageLanguage::english);
        return {};
    }
    return std::get<Verification>(outcome);
}

// s1 = s2 = 120, below s_cr: one breakout body, alpha_g 1, N_Rd,b = V_Rd,b = 1,5 x 1 x 1 / 2,5 =
// 0,60 kN. N_Sd 0,66 kN and V_Sd,1 0,5 kN give 0,165 and 0,125 kN on each rod; the body carries
// all four: 0,66 / 0,60 = 1,10 (red) and 0,50 / 0,60 = 0,833 (0,83). Combined: 1,10 + 0,83 = 1,93
// against 1,0, red. The same rods apart (s1 320) have alpha_g 2: 0,66 / 1,20 = 0,55.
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
    EXPECT_NEAR(v.combined->betaVmax, 0.83, 1e-12);
    EXPECT_NEAR(v.combined->betaNV.value, 1.93, 1e-12);
    EXPECT_EQ(v.combined->betaNV.colour, RatioColour::red);

    const Verification apart = completed([&] {
        MasonryInput moved = input;
        moved.layout.s1 = 320;
        return moved;
    }());
    EXPECT_EQ(apart.tension->brickBreakout.alpha_g_N, 2);
    EXPECT_NEAR(apart.tension->brickBreakout.betaNb.value, 0.66 / 1.2, 1e-12);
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
// every kind: both spacings shrinking together, and s1 alone with s2 at 120 (four anchors as two
// pairs, then one body, the fault's own case). No ratio falls on the way, with two exceptions
// under torsion that belong to the linear spreading, not to the group: the brick edge takes the
// shear along the edge of the column nearest to it, and torsion moves that shear between the
// columns as the group closes (with "eccentric shears", four anchors closing together, the edge
// ratio goes from 0,0775 at 400 mm to 0,075 at 300 mm); and with s1 alone shrinking the torsion
// share of each anchor turns towards direction 1 (T = M_t r / I_p), so the largest anchor shear,
// which the steel and the pushing out of one brick take, may fall too.
TEST(GroupLoad, NoRatioFallsWhenTheAnchorsMoveCloser) {
    struct Load {
        const char* name;
        Actions actions;
        bool torsion;
    };
    // NSd, eN1, eN2, VSd1, VSd2, eV1, eV2, MSd1, MSd2, MSd3, sigma_d
    const Load loads[] = {
        {"concentric", {0.66, 0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0}, false},
        {"skew shear", {0.4, 0, 0, -0.3, 0.4, 0, 0, 0, 0, 0, 0}, false},
        {"eccentric tension", {0.8, 60, -40, 0.2, 0, 0, 0, 0, 0, 0, 0}, false},
        {"moments with anchors in compression", {0.2, 0, 0, 0.3, 0, 0, 0, 0.15, -0.1, 0, 0}, false},
        {"torsion", {0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0.05, 0}, true},
        {"torsion with shear", {0.3, 0, 0, 0.2, -0.1, 0, 0, 0, 0, 0.04, 0.1}, true},
        {"eccentric shears", {0.5, 0, 0, 0.3, 0.2, 80, -60, 0, 0, 0, 0}, true},
    };
    struct Move {
        const char* name;
        AnchorCount n;
        bool s2Too; // false: s2 stays at 120
    };
    const Move moves[] = {{"two anchors", AnchorCount::two, false},
                          {"four, both spacings", AnchorCount::four, true},
                          {"four, s1 alone", AnchorCount::four, false}};
    const double spacings[] = {625, 400, 300, 250, 249, 200, 160, 120};
    for (const Move& move : moves)
        for (const Load& load : loads) {
            SCOPED_TRACE(load.name);
            SCOPED_TRACE(move.name);
            std::vector<std::pair<std::string, double>> before;
            for (const double s : spacings) {
                SCOPED_TRACE(s);
                MasonryInput input = hollowBrickGroup(s, move.n != AnchorCount::four ? 0
                                                         : move.s2Too                ? s
                                                                                     : 120);
                input.layout.n = move.n;
                input.layout.edge1 = {300, false, true};
                input.layout.edge2 = {300, false, true};
                input.actions = load.actions;
                const std::vector<std::pair<std::string, double>> now = ratios(completed(input));
                if (!before.empty()) {
                    ASSERT_EQ(now.size(), before.size());
                    for (std::size_t i = 0; i < now.size(); ++i) {
                        const std::string& row = now[i].first;
                        SCOPED_TRACE(row);
                        const bool largestShear = row == "steel V" || row == "pushing out";
                        if (load.torsion && (row == "brick edge" || (largestShear && !move.s2Too))) continue;
                        EXPECT_GE(now[i].second, before[i].second - 1e-12);
                    }
                }
                before = now;
            }
        }
}

} // namespace
} // namespace tenacor::masonry::verification
