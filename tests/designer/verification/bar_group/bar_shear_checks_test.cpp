// Shear checks of bar groups: steel with and without lever arm, pry-out of the whole group with
// the eccentricity of a torsion moment, and pry-out rated bar by bar with the frame that shows
// the governing bar; each against the published formulas worked out by hand.
#include "designer/pryout/kernel/anchor_areas.h"
#include "designer/pryout/kernel/governing_anchor_frame.h"
#include "designer/pryout/kernel/node_resistance.h"
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/pryout.h"
#include "designer/verification/kernel/pryout_captions.h"
#include "designer/verification/kernel/result_row.h"
#include "designer/verification/kernel/steel.h"
#include "tests/designer/verification/hand_rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

using namespace tenacor::designer;
using namespace tenacor::designer::verification;
using tenacor::services::RegionalFormat;
using tenacor::testing::r2;

namespace {

constexpr double tol = 1e-9;

TEST(BarShear, SteelRowOfTheMostLoadedBar) {
    const auto VRds = V_Rd_s(14.00, 1.50);
    ASSERT_TRUE(VRds.ok());
    EXPECT_NEAR(VRds.value(), 9.33, tol);
    const ResultRow row = resultRow(4.2, VRds.value(), "V_Rd,s");
    EXPECT_NEAR(row.acting, 4.20, tol);
    EXPECT_EQ(shownRatioText(*row.ratio, RegionalFormat::italian()), "0,45");
    EXPECT_EQ(colourOf(row), RatioColour::Green);
    // Seismic factors 1, 1 and 0,85: 9,33 x 0,85 = 7,9305.
    EXPECT_NEAR(seismicResistance(VRds.value(), 1, 1, 0.85).value(), 7.93, tol);
}

TEST(BarShear, LeverArmLeavesNoNegativeResistance) {
    // alpha_M 2, M0_Rk,s 112 N m (bar of 12 mm), l = 20 + 6 = 26 mm.
    EXPECT_NEAR(V_Rk_s_lever(2, 112, 22.215, 44.43, 26), 2 * 112 * 0.5 / 26, tol);
    // Tension above N_Rd,s takes all the bending resistance: 0, and the row fails in red.
    const double VRks = V_Rk_s_lever(2, 112, 50, 44.43, 26);
    EXPECT_EQ(VRks, 0);
    const ResultRow row = resultRow(3, V_Rd_s(VRks, 1.5).value(), "V_Rd,s");
    EXPECT_EQ(row.state, RowState::Error);
    EXPECT_EQ(colourOf(row), RatioColour::Red);
    // A bearing layer counts with its lever arm only beyond half the diameter.
    EXPECT_FALSE(usesLeverArm(LeverArmCase::BearingLayer, 6, 12));
    EXPECT_TRUE(usesLeverArm(LeverArmCase::BearingLayer, 6.5, 12));
}

TEST(BarShear, TorsionEccentricityOfEachLayout) {
    // e1 lies along direction 2 (limited by s2), e2 along direction 1 (limited by s1). The limit
    // is tested on the size of the eccentricity, whatever the signs of the shears.
    const struct {
        int n;
        std::optional<double> M, V1, V2;
        double s1, s2, e1, e2;
    } cases[] = {
        {1, 5, 10, 10, 100, 100, 0, 0},
        {2, 1, std::nullopt, 10, 250, 0, 0, 100}, // 100 <= s1 / 2
        {2, 1, std::nullopt, 10, 150, 0, 0, 0},   // 100 > s1 / 2
        {2, 1, 10, std::nullopt, 250, 0, 0, 0},   // only V1: none for two bars
        {3, 1, 10, std::nullopt, 0, 120, 100, 0}, // 100 <= s2
        {3, 1, 10, std::nullopt, 0, 90, 0, 0},
        {4, 5, std::nullopt, 20, 300, 100, 0, 0},   // 250 > s1 / 2
        {4, 5, std::nullopt, 20, 600, 100, 0, 250}, // kept
        {4, 1, -10, 10, 200, 80, 0, 50},            // 1000 / 14.14 = 70.71: 50 and 50; 50 > s2 / 2
        {4, 1, -10, 10, 200, 120, 50, 50},
        {6, 1, -10, 10, 90, 40, 0, 0}, // 50 > s2 and 50 > s1 / 2
        {6, 1, -10, 10, 110, 50, 50, 50},
        {8, 1, 10, -10, 50, 49, 0, 50},
        {4, std::nullopt, 10, 10, 200, 200, 0, 0}, // no torsion moment
    };
    for (const auto& k : cases) {
        const TorsionEccentricity e = torsionEccentricity(k.n, k.M, k.V1, k.V2, k.s1, k.s2);
        EXPECT_NEAR(e.e1, k.e1, tol) << k.n << " " << k.s1 << " " << k.s2;
        EXPECT_NEAR(e.e2, k.e2, tol) << k.n << " " << k.s1 << " " << k.s2;
    }
    // 250 mm against s_cr,N 480: 1 / (1 + 500 / 480) = 0,49.
    EXPECT_NEAR(r2(psi_ec_N(250, 480)), 0.49, tol);
}

PryoutInput twoBars() {
    PryoutInput in;
    in.N0_Rk_c = 36.00;
    in.A0_c_N = 900.00;
    in.psi_s_N = 0.90;
    in.psi_re_N = 1.00;
    in.s_cr_N = 300;
    in.A_V_N_c = 120000;
    PryoutInput::Bond b;
    b.N0_Rk_p = 26.39;
    b.A0_p_N = 900.00;
    b.psi_s_Np = 0.90;
    b.psi_re_Np = 1.00;
    b.s_cr_Np = 300;
    b.A_V_N_p = 120000;
    b.state = ConcreteState::Cracked;
    b.tau_Rk = 7;
    b.d = 12;
    b.h_ef = 100;
    b.f_ck_cube = 25;
    b.psi_c = 1.00;
    in.bond = b;
    in.n = 2;
    in.s1 = 150;
    in.k = 2;
    in.gamma_Mcp = 1.5;
    return in;
}

TEST(BarShear, PryoutOfTheWholeGroup) {
    const auto p = pryoutOfGroup(twoBars());
    ASSERT_TRUE(p.ok());
    const double ratio = 1200.00 / 900.00; // the shown areas; the box shows 1,33
    const double NRkc = 36.00 * ratio * 0.90 * 1.00;
    const double psi0 = r2(std::sqrt(2.0) - (std::sqrt(2.0) - 1) * std::pow(12 * 7 / (2.3 * 50.0), 1.5));
    const double psig = r2(psi0 - std::sqrt(150 / 300.0) * (psi0 - 1));
    const double NRkp = 26.39 * ratio * 0.90 * 1.00 * psig * 1.00;
    EXPECT_NEAR(psi0, 1.16, tol);
    EXPECT_NEAR(psig, 1.05, tol);
    EXPECT_NEAR(p->N_Rk_c, NRkc, 1e-9);
    EXPECT_NEAR(p->N_Rk_p, NRkp, 1e-9);
    EXPECT_TRUE(p->bondGoverns); // 33,25 below 43,20
    EXPECT_NEAR(p->N_Rk, r2(NRkp), tol);
    EXPECT_NEAR(p->N_Rk, 33.25, tol); // 26,39 x 1,3333 x 0,90 x 1,05; 33,17 with the ratio's 1,33
    EXPECT_NEAR(p->V_Rd_cp, 44.33, tol);
    EXPECT_NEAR(p->V_Rk_cp, r2(2 * r2(NRkp)), tol);
    EXPECT_NEAR(p->V_Rd_cp, r2(r2(2 * r2(NRkp)) / 1.5), tol);

    // With the cone the lower one, the cone governs; equal values show the bond set.
    PryoutInput cone = twoBars();
    cone.A_V_N_c = 60000;
    const auto c = pryoutOfGroup(cone);
    ASSERT_TRUE(c.ok());
    EXPECT_FALSE(c->bondGoverns);
    EXPECT_NEAR(c->N_Rk, r2(36.00 * (600.00 / 900.00) * 0.90), tol); // 21,60
    // Without the concrete-class factor the bond resistance cannot be formed: an error.
    PryoutInput noFactor = twoBars();
    noFactor.bond->psi_c.reset();
    EXPECT_EQ(pryoutOfGroup(noFactor).error().kind.quantity, "psi_c");
}

TEST(BarShear, ProjectedAreasOfEachBar) {
    using pryout::GroupGeometry;
    // Two bars, c1 100, c3 500, s1 200, c_cr 150, s_cr 300: widths 100 + 100 and 100 + 150, height
    // 150 + 150 on the sides without edge.
    auto A = pryout::anchorAreas(GroupGeometry{2, {100, 0, 500, 0}, 200, 0}, {300, 150});
    EXPECT_NEAR(A[0], 60000, tol);
    EXPECT_NEAR(A[1], 75000, tol);
    // One bar far from every edge with c_cr = s_cr / 2: s_cr squared, the reference area.
    A = pryout::anchorAreas(GroupGeometry{1, {400, 500, 600, 700}, 0, 0}, {300, 150});
    EXPECT_NEAR(A[0], 90000, tol);
    // Eight bars, s1 = s2 = 100 and s_cr 300: the centre holds nothing, the middle row and column
    // the whole spacing.
    A = pryout::anchorAreas(GroupGeometry{8, {50, 60, 70, 80}, 100, 100}, {300, 150});
    EXPECT_NEAR(A[4], 0, tol);
    EXPECT_NEAR(A[1], (50 + 50) * (60 + 50), tol); // position 2: middle column, first row
    EXPECT_NEAR(A[3], (50 + 50) * (50 + 50), tol); // position 4: first column, middle row
    EXPECT_NEAR(A[8], (50 + 70) * (50 + 80), tol);
    // Four bars: the second row and column are the last ones.
    A = pryout::anchorAreas(GroupGeometry{4, {50, 60, 70, 80}, 400, 100}, {300, 150});
    EXPECT_NEAR(A[4], (150 + 70) * (50 + 80), tol);
}

TEST(BarShear, EdgeDistancesOfEachBar) {
    using pryout::GroupGeometry;
    // Six bars with c3 80, s1 150: the second column is the last one.
    GroupGeometry six{6, {0, 0, 80, 0}, 150, 100};
    for (int p : {2, 5, 8})
        EXPECT_NEAR(pryout::nodeEdgeDistances(six, p)[2], 80, tol) << p;
    EXPECT_NEAR(pryout::nodeEdgeDistances(six, 1)[2], 230, tol);
    GroupGeometry eight{8, {0, 0, 80, 0}, 150, 100};
    for (int p : {2, 8})
        EXPECT_NEAR(pryout::nodeEdgeDistances(eight, p)[2], 230, tol) << p;
    // Two bars with only c1 100, s1 200, c_cr,N 150: psi_s 0.9 at the edge, 1.3 clipped to 1.
    GroupGeometry two{2, {100, 0, 0, 0}, 200, 0};
    EXPECT_NEAR(verification::psi_s_N(pryout::c_k(two, 1, 150), 150), 0.9, tol);
    EXPECT_NEAR(verification::psi_s_N(pryout::c_k(two, 2, 150), 150), 1.0, tol);
    // Without c1 the second bar has no edge either, not s1: both take c_cr,N.
    GroupGeometry none{2, {0, 0, 0, 0}, 200, 0};
    EXPECT_NEAR(pryout::c_k(none, 2, -150), 150, tol);
    EXPECT_NEAR(verification::psi_re_N(60, true), 0.8, tol);
    EXPECT_NEAR(verification::psi_re_N(60, false), 1.0, tol);
    EXPECT_NEAR(verification::psi_re_N(150, true), 1.0, tol);
}

TEST(BarShear, GoverningBarLargestRatioFirstOnATie) {
    const struct {
        int n;
        loads::NodeValues r;
        int governing;
    } cases[] = {
        {1, {0.3}, 1},
        {2, {0.4, 0.4}, 1},
        {3, {0.2, 0, 0, 0.5, 0, 0, 0.5}, 4},
        {4, {0.40, 0.55, 0, 0.30, 0.55}, 2},
        {6, {0.30, 0.30, 0, 0.45, 0.20, 0, 0.45, 0.10}, 4},
        {6, {0.1, 0.1, 0, 0.1, 0.1, 0, 0.1, 0.2}, 8},
        {6, {0.3, 0.3, 0.9, 0.3, 0.3, 0.9, 0.3, 0.3, 0.9}, 1}, // column 3 is no part of six bars
        {8, {0.1, 0.2, 0.7, 0.1, 0.9, 0.1, 0.1, 0.1, 0.7}, 3}, // the centre takes no part
    };
    for (const auto& k : cases)
        EXPECT_EQ(pryout::governingNode(k.n, k.r), k.governing) << k.n;
}

TEST(BarShear, PryoutBarByBarAndItsFrame) {
    // Two bars, c1 100, s1 200, h_ef 60 with dense reinforcement (psi_re 0.8), one pair of
    // characteristic values for both modes (150, 300), N0_Rk,c 36,00 and N0_Rk,p 26,39 as shown.
    pryout::PryoutByAnchorInput in;
    in.group = {2, {100, 0, 0, 0}, 200, 0};
    in.h_ef = 60;
    in.denseReinforcement = true;
    in.c_cr_N = 150;
    in.s_cr_N = 300;
    in.N0_Rk_c = 36.00;
    in.bond = pryout::PryoutByAnchorInput::Bond{150, 300, 26.39};
    in.V = {4, 6};
    const auto rating = pryout::pryoutByAnchor(in);
    ASSERT_TRUE(rating.ok());
    const double Ac1 = (100 + 100) * 300.0, Ac2 = (100 + 150) * 300.0;
    const double NRkc1 = Ac1 / 90000 * 36.00 * 0.8 * 0.9, NRkp1 = Ac1 / 90000 * 26.39 * 0.8 * 0.9;
    const double NRkc2 = Ac2 / 90000 * 36.00 * 0.8 * 1.0, NRkp2 = Ac2 / 90000 * 26.39 * 0.8 * 1.0;
    EXPECT_NEAR(rating->anchors[0].N_Rk_c, NRkc1, 1e-9);
    EXPECT_NEAR(rating->anchors[0].N_Rk, NRkp1, 1e-9);
    EXPECT_NEAR(rating->anchors[1].N_Rk_c, NRkc2, 1e-9);
    EXPECT_NEAR(rating->anchors[1].N_Rk, NRkp2, 1e-9);
    EXPECT_NEAR(rating->anchors[1].r, 6 / NRkp2, 1e-9);
    ASSERT_EQ(rating->governing, 2); // 6 / 17,59 above 4 / 12,67

    const auto frame = pryout::governingAnchorFrame(rating.value(), in.V, {36.00, 900.00, 26.39, 900.00});
    ASSERT_TRUE(frame.ok());
    EXPECT_EQ(frame->set, PryoutSet::Bond);
    EXPECT_NEAR(frame->V, 6.00, tol);
    EXPECT_NEAR(frame->N0_Rk, 26.39, tol);
    EXPECT_NEAR(frame->A, 750.00, tol);
    EXPECT_NEAR(frame->areaRatio, 750.00 / 900.00, tol); // shown 0,83
    EXPECT_NEAR(frame->psi_s, 1.00, tol);
    EXPECT_NEAR(frame->psi_re, 0.80, tol);
    EXPECT_NEAR(frame->psi_g.value(), 1.00, tol);
    EXPECT_NEAR(frame->N_Rk, r2(NRkp2), tol);
    // The pry-out resistance from the shown N_Rk: k 2, gamma_Mcp 1,5.
    EXPECT_NEAR(r2(V_Rk_cp(2, frame->N_Rk) / 1.5), r2(2 * r2(NRkp2) / 1.5), tol);
}

pryout::PryoutByAnchor oneBar(double NRkc, double NRkp, double Ac) {
    pryout::PryoutByAnchor p;
    p.bondVariant = true;
    p.governing = 1;
    p.anchors[0] = {true, Ac, Ac, 100, 0.95, NRkc, 0.97, NRkp, NRkp < NRkc, std::min(NRkc, NRkp), 0.2};
    return p;
}

TEST(BarShear, FrameShowsTheSetOfTheLowerResistance) {
    // Cone lower: the cone set; the area ratio from the areas as shown (123,46 / 225,00 = 0,5487,
    // shown 0,55).
    auto frame = pryout::governingAnchorFrame(oneBar(20.49, 20.51, 12345.6), {3}, {30, 225.00, 25, 196});
    ASSERT_TRUE(frame.ok());
    EXPECT_EQ(frame->set, PryoutSet::Cone);
    EXPECT_NEAR(frame->A, 123.46, tol);
    EXPECT_NEAR(frame->areaRatio, 123.46 / 225.00, tol);
    EXPECT_NEAR(frame->N0_Rk, 30, tol);
    EXPECT_NEAR(frame->psi_s, 0.95, tol);
    EXPECT_FALSE(frame->psi_g.has_value());
    EXPECT_NEAR(frame->N_Rk, 20.49, tol);
    // Equal resistances: the bond set with its group factor.
    frame = pryout::governingAnchorFrame(oneBar(20.5, 20.5, 12345.6), {3}, {30, 225.00, 25, 196});
    ASSERT_TRUE(frame.ok());
    EXPECT_EQ(frame->set, PryoutSet::Bond);
    EXPECT_NEAR(frame->A0, 196, tol);
    EXPECT_TRUE(frame->psi_g.has_value());
    // A reference area shown as zero cannot give a ratio.
    EXPECT_FALSE(pryout::governingAnchorFrame(oneBar(20.49, 20.51, 12345.6), {3}, {30, 0, 25, 196}).ok());
}

TEST(BarShear, FrameSymbolsOfEachSet) {
    const PryoutCaptions& cone = pryoutCaptions(PryoutSet::Cone);
    EXPECT_EQ(std::string(cone.N0) + cone.A + cone.A0 + cone.ratio + cone.psi_s + cone.psi_re + cone.psi_ec +
                  cone.psiGlyph + cone.N,
              "Rk,cc,Nc,Nc,Ns,Nre,Nec,N-Rk,c");
    EXPECT_FALSE(cone.groupSubscript);
    const PryoutCaptions& bond = pryoutCaptions(PryoutSet::Bond);
    EXPECT_EQ(std::string(bond.N0) + bond.A + bond.A0 + bond.ratio + bond.psi_s + bond.psi_re + bond.psi_ec +
                  bond.psiGlyph + bond.N,
              "Rk,pc,Npc,Npc,Nps,Npre,Npec,NpyRk,p");
    EXPECT_TRUE(bond.groupSubscript);
}

} // namespace
