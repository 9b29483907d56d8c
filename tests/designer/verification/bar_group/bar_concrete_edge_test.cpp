// Concrete edge failure of bar groups in shear: the edges of each bar layout, the resistance of
// every given edge against the published formula worked out by hand, the governing edge, the
// waivers and the note for narrow, thin members.
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/concrete_edge.h"
#include "designer/verification/kernel/edge_layout.h"
#include "tests/designer/verification/hand_rounding.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace tenacor::designer::verification;
using tenacor::testing::r2;

namespace {

constexpr double tol = 1e-9;

TEST(BarEdge, EdgesOfEachLayout) {
    EdgeShears v;
    v.V = {1, 2, 3, 4};
    v.V1kN = 5;
    v.V2kP = 6;
    v.V1kP = 7;
    v.V2kN = 8;
    v.V1_rows = {11, 12, 13};
    v.V2_columns = {21, 22, 23};
    v.dc = {31, 32, 33, 34};
    // Bars along edges 1 and 3, along edges 2 and 4, the column parallel to edge 3, the row
    // parallel to edge 4.
    const struct {
        int n, along13, along24;
        double Q3, Q4;
    } layouts[] = {{1, 1, 1, 21, 11}, {2, 1, 2, 22, 11}, {3, 3, 1, 21, 13},
                   {4, 2, 2, 22, 12}, {6, 3, 2, 22, 13}, {8, 3, 3, 23, 13}};
    const std::array<double, 4> c{100, 200, 300, 400};
    for (const auto& k : layouts) {
        const auto edges = edgeInputs(k.n, c, 150, 250, v);
        ASSERT_TRUE(edges.ok());
        const auto& e = edges.value();
        EXPECT_EQ(e[0].n, k.along13) << k.n;
        EXPECT_EQ(e[2].n, k.along13) << k.n;
        EXPECT_EQ(e[1].n, k.along24) << k.n;
        EXPECT_EQ(e[3].n, k.along24) << k.n;
        EXPECT_EQ(e[2].Q, k.Q3) << k.n;
        EXPECT_EQ(e[3].Q, k.Q4) << k.n;
        // Edges 1 and 2 take the column and the row next to them.
        EXPECT_EQ(e[0].Q, 21);
        EXPECT_EQ(e[1].Q, 11);
    }
    const auto e = edgeInputs(4, c, 150, 250, v).value();
    const struct {
        double c, a, b, s, P, V, dc;
    } sides[] = {{100, 200, 400, 250, 5, 1, 31},
                 {200, 100, 300, 150, 6, 2, 32},
                 {300, 200, 400, 250, 7, 3, 33},
                 {400, 100, 300, 150, 8, 4, 34}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i].c, sides[i].c);
        EXPECT_EQ(e[i].a, sides[i].a);
        EXPECT_EQ(e[i].b, sides[i].b);
        EXPECT_EQ(e[i].s, sides[i].s);
        EXPECT_EQ(e[i].P, sides[i].P);
        EXPECT_EQ(e[i].V, sides[i].V);
        EXPECT_EQ(e[i].e, sides[i].dc);
    }
    EXPECT_FALSE(edgeInputs(5, c, 150, 250, v).ok());
}

struct HandEdge {
    double V0, A, A0, ratio, psi_s, psi_h, psi_ec, psi_alpha, VRk, VRd, utilisation;
};

// The published edge resistance of one edge, each shown value rounded by hand.
HandEdge handEdge(bool cracked, double d, double hef, double fck, double h, const EdgeInput& e, double psi_re,
                  double gamma) {
    const double c = e.c;
    HandEdge x;
    const double l_f = std::min(hef, 8 * d); // the influence length
    const double alpha = 0.1 * std::sqrt(l_f / c), beta = 0.1 * std::pow(d / c, 0.2);
    x.V0 = r2((cracked ? 1.7 : 2.4) * std::pow(d, alpha) * std::pow(l_f, beta) * std::sqrt(fck) *
              std::pow(c, 1.5) / 1000);
    x.A0 = r2(4.5 * c * c / 100);
    const auto side = [&](double w) { return w == 0 ? 1.5 * c : std::min(w, 1.5 * c); };
    x.A = r2(std::min(h, 1.5 * c) * (side(e.a) + std::min(e.s, 3 * c) * (e.n - 1) + side(e.b)) / 100);
    x.ratio = x.A / x.A0; // the quotient of the shown areas, not its two decimals
    const double lateral = e.a == 0 ? e.b : e.b == 0 ? e.a : std::min(e.a, e.b);
    x.psi_s = e.a == 0 && e.b == 0 ? 1 : std::min(r2(0.7 + 0.3 * lateral / (1.5 * c)), 1.0);
    x.psi_h = std::max(r2(std::sqrt(1.5 * c / h)), 1.0);
    double angle = e.P == 0 ? std::numbers::pi / 2 : 0;
    if (e.Q == 0)
        angle = 0;
    else if (e.P != 0)
        angle = std::atan(e.Q / e.P);
    x.psi_ec = std::min(r2(1 / (1 + 2 * std::abs(e.e * std::cos(angle)) / (3 * c))), 1.0);
    const double sine = std::sin(angle) / 2.5;
    x.psi_alpha = r2(std::sqrt(1 / (std::cos(angle) * std::cos(angle) + sine * sine)));
    x.VRk = r2(x.V0 * x.ratio * x.psi_s * x.psi_h * x.psi_ec * psi_re * x.psi_alpha);
    x.VRd = r2(x.VRk / gamma);
    x.utilisation = e.V / x.VRd;
    return x;
}

TEST(BarEdge, ResistanceOfEachGivenEdge) {
    const struct {
        bool cracked;
        EdgeReinforcement reinforcement;
        double psi_re;
        int n;
        std::array<double, 4> c;
        double s1, s2, h;
        EdgeShears v;
        int governing;
    } cases[] = {
        // Two bars, one edge, shear straight towards it: every factor 1, a thick member.
        {false,
         EdgeReinforcement::None,
         1.0,
         2,
         {100, 0, 0, 0},
         150,
         0,
         200,
         EdgeShears{{10, 0, 0, 0}, 10, 0, 0, 0, {}, {}, {}},
         1},
        // Four cracked bars with stirrups near two edges in a thin member: lateral edges, a load
        // angle, an eccentricity.
        {true,
         EdgeReinforcement::Stirrups,
         1.4,
         4,
         {80, 60, 0, 0},
         100,
         120,
         100,
         EdgeShears{{8.54, 4.47, 0, 0}, 8, 2, 0, 0, {4, 0, 0}, {3, 0, 0}, {30, 0, 0, 0}},
         0},
        // Six bars in cracked concrete with straight edge bars, edge 3 pushed with a parallel part.
        {true,
         EdgeReinforcement::StraightBars,
         1.2,
         6,
         {0, 0, 90, 500},
         120,
         100,
         300,
         EdgeShears{{0, 0, 6.4, 0}, 0, 0, 5, 0, {}, {0, 4, 0}, {0, 0, 25, 0}},
         3},
        // Three bars, shear parallel to edge 1 only: 90 degrees.
        {false,
         EdgeReinforcement::None,
         1.0,
         3,
         {70, 0, 0, 0},
         0,
         110,
         400,
         EdgeShears{{3, 0, 0, 0}, 0, 0, 0, 0, {}, {3, 0, 0}, {}},
         1},
    };
    for (const auto& k : cases) {
        EdgeGroupInput in;
        in.state = k.cracked ? ConcreteState::Cracked : ConcreteState::NonCracked;
        in.reinforcement = k.reinforcement;
        in.d = 12;
        in.h_ef = 90;
        in.h = k.h;
        in.f_ck_cube = 30;
        in.gamma_Mc_V = 1.5;
        in.edges = edgeInputs(k.n, k.c, k.s1, k.s2, k.v).value();
        EXPECT_NEAR(psi_re_V(*in.state, k.reinforcement), k.psi_re, tol);
        const auto result = concreteEdge(in);
        ASSERT_TRUE(result.ok());
        ASSERT_TRUE(result->governing.has_value());
        // The governing edge: the largest utilisation, the later edge on a tie.
        int governing = 0;
        double largest = -1;
        for (int i = 0; i < 4; ++i) {
            if (in.edges[i].c == 0) continue;
            const HandEdge x = handEdge(k.cracked, 12, 90, 30, k.h, in.edges[i], k.psi_re, 1.5);
            if (x.utilisation >= largest) {
                largest = x.utilisation;
                governing = i + 1;
            }
        }
        if (k.governing) {
            EXPECT_EQ(governing, k.governing);
        }
        const EdgeValues& v = *result->governing;
        ASSERT_EQ(v.edge, governing) << k.n;
        const HandEdge x = handEdge(k.cracked, 12, 90, 30, k.h, in.edges[governing - 1], k.psi_re, 1.5);
        EXPECT_NEAR(v.V0_Rk_c, x.V0, tol);
        EXPECT_NEAR(v.A_c_V, x.A, tol);
        EXPECT_NEAR(v.A0_c_V, x.A0, tol);
        EXPECT_NEAR(v.areaRatio, x.ratio, tol);
        EXPECT_NEAR(v.psi_s_V, x.psi_s, tol);
        EXPECT_NEAR(v.psi_h_V, x.psi_h, tol);
        EXPECT_NEAR(v.psi_ec_V, x.psi_ec, tol);
        EXPECT_NEAR(v.psi_alpha_V, x.psi_alpha, tol);
        EXPECT_NEAR(v.V_Rk_c, x.VRk, tol);
        EXPECT_NEAR(v.V_Rd_c, x.VRd, tol) << k.n;
        EXPECT_NEAR(v.utilisation, x.utilisation, 1e-12);
    }
}

TEST(BarEdge, FactorsAtTheirBounds) {
    EXPECT_NEAR(r2(psi_alpha_V(alpha_V(0, 5))), 2.50, tol); // parallel to the edge
    EXPECT_NEAR(psi_alpha_V(alpha_V(0, 0)), 1.00, tol);     // no shear at all
    EXPECT_NEAR(psi_ec_V(40, alpha_V(0, 5), 100), 1.00, tol);
    EXPECT_NEAR(psi_s_V(100, 0, 150), 1.00, tol); // lateral edge at 1.5 c
    EXPECT_NEAR(psi_h_V(100, 150), 1.00, tol);    // h = 1.5 c
    EXPECT_NEAR(psi_h_V(100, 100), std::sqrt(1.5), tol);
    EXPECT_NEAR(A_c_V(100, 400, 0, 0, 3, 500), 150 * (150 + 2 * 300 + 150), tol); // spacing capped at 3 c
    EXPECT_NEAR(psi_re_V(ConcreteState::NonCracked, EdgeReinforcement::Stirrups), 1.0, tol);
}

TEST(BarEdge, WaiversOfTheCheck) {
    // Two bars, h_ef 80, d 12: 10 h_ef = 800, 60 d = 720, both strictly exceeded.
    EXPECT_TRUE(edgeCheckWaivedFarFromEdges(2, {950, 0, 0, 900}, 80, 12));
    EXPECT_FALSE(edgeCheckWaivedFarFromEdges(2, {950, 0, 0, 800}, 80, 12));
    EXPECT_FALSE(edgeCheckWaivedFarFromEdges(3, {2000, 0, 0, 720}, 10, 12)); // exactly 60 d
    EXPECT_TRUE(edgeCheckWaivedFarFromEdges(3, {2000, 0, 0, 721}, 10, 12));
    EXPECT_FALSE(edgeCheckWaivedFarFromEdges(3, {0, 0, 0, 0}, 80, 12));
    for (int n : {1, 4, 6, 8})
        EXPECT_FALSE(edgeCheckWaivedFarFromEdges(n, {5000, 5000, 5000, 5000}, 80, 12)) << n;
    // No edge given, or no shear towards a given edge: the check is waived, not failed.
    EdgeGroupInput in;
    in.state = ConcreteState::Cracked;
    in.d = 12;
    in.h_ef = 80;
    in.h = 200;
    in.f_ck_cube = 25;
    in.gamma_Mc_V = 1.5;
    EXPECT_EQ(concreteEdge(in)->waiver, EdgeResult::Waiver::NoEdge);
    in.edges[0] = {100, 0, 0, 0, 2, 0, 0, 0, 0};
    EXPECT_EQ(concreteEdge(in)->waiver, EdgeResult::Waiver::NoShearTowardsEdge);
    EXPECT_EQ(edgeWaiverReason(EdgeResult::Waiver::None, true, false), "Every edge beyond 10 h_ef and 60 d");
    // A missing partial factor is an error, never a waiver.
    in.gamma_Mc_V.reset();
    EXPECT_FALSE(concreteEdge(in).ok());
}

TEST(BarEdge, NarrowThinMemberNote) {
    // Governing edge 1 at 100 with one lateral edge at 100 and h 120: 100 < 150 and 120 < 150.
    EXPECT_TRUE(narrowThinMember({100, 0, 100, 0, 1, 0, 0, 0, 0}, 120));
    EXPECT_FALSE(narrowThinMember({100, 0, 0, 0, 1, 0, 0, 0, 0}, 120)); // no lateral edge
    EXPECT_FALSE(narrowThinMember({100, 0, 150, 0, 1, 0, 0, 0, 0}, 120));
    EXPECT_FALSE(narrowThinMember({100, 90, 100, 0, 1, 0, 0, 0, 0}, 150));
    const NarrowMemberNote it = narrowMemberNote(DesignMethod::TR029, true);
    EXPECT_EQ(it.clause, "punto 5.2.3.4 i)");
    EXPECT_EQ(it.note,
              "Procedura semplificata:per ancoraggi in elementi di calcestruzzo sottili e stretti il "
              "TR029 propone un calcolo più preciso");
    const NarrowMemberNote en = narrowMemberNote(DesignMethod::TR029, false);
    EXPECT_EQ(en.clause, "section 5.2.3.4 i)");
    EXPECT_EQ(en.note,
              "Simplified procedure:TR029 has a more precise calculation for anchorages in a narrow, "
              "thin member");
    EXPECT_TRUE(narrowMemberNote(DesignMethod::None, true).note.empty());
}

} // namespace
