// The checks of a bar group in the order of one verification: which forces and values each row
// takes, the seismic routing, the waived checks, the errors that stop a run and the interaction
// of the rows, against the published formulas worked out by hand.
#include "designer/verification/kernel/bar_checks.h"
#include "tests/designer/verification/hand_rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace tenacor::designer::verification;
using tenacor::testing::r2;

namespace {

constexpr double tol = 1e-9;

// Two cracked bars of 12 mm at 150 mm, h_ef 100, C20/25, one edge at 100 mm.
BarGroup twoBars() {
    BarGroup g;
    g.n = 2;
    g.d = 12;
    g.h_ef = 100;
    g.h = 200;
    g.h_min = 130;
    g.f_ck_cube = 25;
    g.state = ConcreteState::Cracked;
    g.c = {100, 0, 0, 0};
    g.s1 = 150;
    return g;
}

BarCertification certification() {
    BarCertification c;
    c.N_Rk_s = 62.2;
    c.gamma_Ms = 1.4;
    c.gamma_Mc = 1.5;
    c.gamma_Mp = 1.8;
    c.gamma_Msp = 1.5;
    c.tau_Rk_cr = 7;
    c.tau_Rk_ucr = 10;
    c.s_cr_N = 300;
    c.c_cr_N = 150;
    c.s_cr_Np = 300;
    c.c_cr_Np = 150;
    c.s_cr_sp = 400;
    c.c_cr_sp = 200;
    c.psi_c = 1.0;
    c.V_Rk_s = 14.00;
    c.gamma_Ms_V = 1.50;
    c.k = 2;
    c.gamma_Mcp = 1.5;
    c.gamma_Mc_V = 1.5;
    const SeismicFactors f{1, 0.85, 1};
    c.steelN = c.coneN = c.combinedN = c.splittingN = c.steelV = c.pryoutV = c.edgeV = f;
    return c;
}

BarTensionLoads tensionLoads() {
    BarTensionLoads l;
    l.N_h_Sd = 20;
    l.N_g_Sd = 40;
    l.nt = 2;
    l.A_c_N = (100 + 150 + 150) * 300.0;
    l.A_p_N = (100 + 150 + 150) * 300.0;
    l.A_sp_N = (100 + 150 + 200) * 400.0;
    return l;
}

TEST(BarChecks, TensionRowsTakeTheirForces) {
    const auto t = barTensionChecks(twoBars(), certification(), tensionLoads(), true);
    ASSERT_TRUE(t.ok()) << t.error().kind.quantity;
    EXPECT_NEAR(t->steel.R_d, 44.43, tol);
    EXPECT_NEAR(*t->steel.ratio, 20 / 44.43, tol); // the most loaded bar
    EXPECT_NEAR(t->cone.N0_Rk_c, 36.00, tol);
    EXPECT_NEAR(*t->coneRow.ratio, 40 / t->cone.N_Rd, tol); // the bars in tension together
    // The group factor counts the bars in tension: sqrt(2) - 0.414 (12 x 7 / (2.3 x 50))^1.5.
    const double psi0 = r2(std::sqrt(2.0) - (std::sqrt(2.0) - 1) * std::pow(84 / 115.0, 1.5));
    EXPECT_NEAR(t->combined.psi0_g_Np, psi0, tol);
    EXPECT_NEAR(t->combined.N0_Rk_p, r2(std::numbers::pi * 12 * 100 * 7 / 1000), tol);
    EXPECT_NEAR(*t->combinedRow.ratio, 40 / t->combined.N_Rd_p, tol);
    // c1 100 below 1.2 c_cr,sp: splitting is required, from the cone's basic resistance.
    EXPECT_EQ(t->splittingNeed, SplittingNeed::Required);
    EXPECT_NEAR(t->splitting->N0_Rk_c, 36.00, tol);
    EXPECT_NEAR(*t->splittingRow.ratio, 40 / t->splitting->N_Rd, tol);
    EXPECT_EQ(t->splittingRow.row.state, *t->splittingRow.ratio > 1 ? RowState::Fails : RowState::Ok);
    EXPECT_FALSE(t->steel.R_d_seis.has_value()); // no seismic resistance outside a seismic run
    // Two edges only: no simplified-procedure note.
    EXPECT_TRUE(t->notes.longNote.empty());
}

TEST(BarChecks, SeismicRunShowsTheSeismicResistances) {
    BarGroup g = twoBars();
    g.seismic = true;
    // Factors none of which is 1, so that each one counts: alpha_gap 0,90, alpha_seis 0,75,
    // alpha_N,seis 0,80, together 0,54. Steel: 44,43 x 0,54 = 23,9922, shown 23,99. Cone: 36,00 x
    // 1.200 / 900 x 0,90 (psi_s,N = 0,7 + 0,3 x 100 / 150) = 43,20, / 1,5 = 28,80, x 0,54 = 15,552,
    // shown 15,55.
    BarCertification cert = certification();
    cert.steelN = cert.coneN = SeismicFactors{0.90, 0.75, 0.80};
    const auto t = barTensionChecks(g, cert, tensionLoads(), true);
    ASSERT_TRUE(t.ok());
    EXPECT_NEAR(t->steel.R_d, 44.43, tol);
    EXPECT_NEAR(*t->steel.R_d_seis, 23.99, tol);
    EXPECT_NEAR(*t->steel.row.resistance, 23.99, tol);
    EXPECT_NEAR(t->cone.N_Rd, 28.80, tol);
    EXPECT_NEAR(*t->coneRow.row.resistance, 15.55, tol);
    EXPECT_NEAR(*t->coneRow.ratio, 40 / 15.55, tol);
    // A seismic factor that is missing stops the run: never the plain resistance instead.
    cert = certification();
    cert.combinedN.alpha_seis.reset();
    const auto missingFactor = barTensionChecks(g, cert, tensionLoads(), true);
    ASSERT_FALSE(missingFactor.ok());
    EXPECT_EQ(missingFactor.error().kind.quantity, "alpha_seis");
}

TEST(BarChecks, WaivedSplittingStillCountsWhereItCanBeComputed) {
    BarGroup g = twoBars();
    g.c = {0, 0, 0, 0};
    g.h = 300; // at least 2 h_min, no edge: waived by the geometry
    BarTensionLoads loads = tensionLoads();
    loads.A_sp_N = 100 * 400.0; // a small area: a ratio above 1
    const auto t = barTensionChecks(g, certification(), loads, true);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t->splittingNeed, SplittingNeed::WaivedByGeometry);
    EXPECT_EQ(t->splittingRow.row.state, RowState::NotRequired);
    ASSERT_TRUE(t->splittingRow.ratio.has_value());
    EXPECT_GT(*t->splittingRow.ratio, 1);
    // Waived and not computable: the run goes on without it.
    BarCertification cert = certification();
    cert.gamma_Msp.reset();
    const auto without = barTensionChecks(g, cert, loads, true);
    ASSERT_TRUE(without.ok());
    EXPECT_FALSE(without->splittingRow.ratio.has_value());
    // Required and not computable: the run stops and names it.
    const auto stopped = barTensionChecks(twoBars(), cert, tensionLoads(), true);
    ASSERT_FALSE(stopped.ok());
    EXPECT_EQ(stopped.error().kind.quantity, "gamma_Msp");
}

TEST(BarChecks, NoProjectedAreaStopsTheRun) {
    BarTensionLoads loads = tensionLoads();
    loads.A_p_N = 0;
    const auto t = barTensionChecks(twoBars(), certification(), loads, true);
    ASSERT_FALSE(t.ok());
    EXPECT_EQ(t.error().kind.quantity, "N_Rd,p");
}

BarShearLoads shearLoads() {
    BarShearLoads l;
    l.V_h_Sd = 4.2;
    l.V_g_Sd = 8.4;
    l.V1_rows = {8.4, 0, 0};
    l.V2_columns = {0, 0, 0};
    l.A_V_N_c = (100 + 150 + 150) * 300.0;
    l.A_V_N_p = (100 + 150 + 150) * 300.0;
    l.edges.V = {8.4, 0, 0, 0};
    l.edges.V1kN = 8.4;
    return l;
}

TEST(BarChecks, ShearRowsOfTheWholeGroup) {
    const BarGroup g = twoBars();
    const auto t = barTensionChecks(g, certification(), tensionLoads(), true);
    ASSERT_TRUE(t.ok());
    const auto s = barShearChecks(g, certification(), t.value(), shearLoads(), std::nullopt, true);
    ASSERT_TRUE(s.ok()) << s.error().kind.quantity;
    EXPECT_NEAR(s->steel.R_d, 9.33, tol);
    EXPECT_NEAR(*s->steel.ratio, 4.2 / 9.33, tol);
    ASSERT_TRUE(s->wholeGroup);
    // Pry-out from the tension chains: the lower of cone and bond, k 2, gamma_Mcp 1,5.
    EXPECT_NEAR(s->pryoutRow.R_d, r2(r2(2 * s->group->N_Rk) / 1.5), tol);
    EXPECT_NEAR(*s->pryoutRow.ratio, 8.4 / s->pryoutRow.R_d, tol);
    // Edge 1 at 100 mm takes the shear towards it.
    ASSERT_TRUE(s->edge.governing.has_value());
    EXPECT_EQ(s->edge.governing->edge, 1);
    // Bars too take the influence length at most 8 d: l_f = min(100, 96) = 96, alpha = 0.1 (96 /
    // 100)^0.5, beta = 0.1 (12 / 100)^0.2, V0 = 1.7 x 12^alpha x 96^beta x 5 x 100^1.5 / 1000 = 14.62
    // (14.73 with l_f = h_ef).
    EXPECT_NEAR(s->edge.governing->V0_Rk_c, 14.62, tol);
    EXPECT_EQ(s->edgeRow.row.state, *s->edgeRow.ratio > 1 ? RowState::Fails : RowState::Ok);

    const InteractionValues v = barInteraction(t.value(), s.value(), false);
    // The interaction takes the ratios of the rows, not their two-decimal texts.
    EXPECT_NEAR(v.beta_N_max,
                std::max({*t->steel.ratio, *t->combinedRow.ratio, *t->coneRow.ratio, *t->splittingRow.ratio}),
                tol);
    EXPECT_NEAR(v.beta_V_max, std::max({*s->steel.ratio, *s->pryoutRow.ratio, *s->edgeRow.ratio}), tol);
}

TEST(BarChecks, PryoutBarByBarWhenTheShearsPullBothWays) {
    const BarGroup g = twoBars();
    const auto t = barTensionChecks(g, certification(), tensionLoads(), true);
    BarShearLoads loads = shearLoads();
    loads.V1_rows = {4, -4, 0};
    loads.V2_columns = {3, -3, 0};
    loads.V1 = {2, 2, 0, -2, -2};
    loads.V2 = {1.5, -1.5, 0, 1.5, -1.5};
    const auto none = barShearChecks(g, certification(), t.value(), loads, std::nullopt, true);
    ASSERT_FALSE(none.ok()); // the rating bar by bar has to be given
    const auto s = barShearChecks(g, certification(), t.value(), loads, PryoutOfBar{17.59, 6.00}, true);
    ASSERT_TRUE(s.ok());
    EXPECT_FALSE(s->wholeGroup);
    EXPECT_NEAR(s->pryoutRow.R_d, r2(2 * 17.59 / 1.5), tol);
    EXPECT_NEAR(s->pryoutRow.row.acting, 6.00, tol);
}

// The seismic pry-out of the bars takes the seismic bond strength in its bond term as the rods do.
// The two bars with alpha_N,seis 0,68 of combined failure (category C1): tau_Rk,seis = 0,68 x 7 =
// 4,76, N0_Rk,p = pi x 12 x 100 x 4,76 = 17,94 against 26,39 of the static bond. Factors of the
// static bond term: 1.200 / 900 cm², psi_s,Np = 0,7 + 0,3 x 100 / 150 = 0,90, psi0 = 1,414214 -
// 0,414214 x (7 / (2,3 x 50 / 12))^1,5 = 1,16, psi_g = 1,16 - (150 / 300)^0,5 x 0,16 = 1,05. Static:
// 26,39 x 1,33333 x 0,90 x 1,05 = 33,25 below the cone 36,00 x 1,33333 x 0,90 = 43,20; seismic:
// 17,94 x 1,33333 x 0,90 x 1,05 = 22,60, 2 x 22,60 = 45,20, / 1,5 = 30,13, x 1 x 0,85 x 1 = 25,61.
TEST(BarChecks, SeismicPryoutTakesTheSeismicBondStrength) {
    BarGroup g = twoBars();
    g.seismic = true;
    BarCertification cert = certification();
    cert.combinedN.alpha_X_seis = 0.68;
    const auto t = barTensionChecks(g, cert, tensionLoads(), true);
    ASSERT_TRUE(t.ok());
    const auto s = barShearChecks(g, cert, t.value(), shearLoads(), std::nullopt, true);
    ASSERT_TRUE(s.ok()) << s.error().kind.quantity;
    ASSERT_TRUE(s->seismicBond.has_value());
    EXPECT_NEAR(s->seismicBond->tau_Rk_seis, 4.76, tol);
    EXPECT_NEAR(s->seismicBond->N0_Rk_p, 17.94, tol);
    EXPECT_NEAR(s->group->N_Rk, 33.25, tol); // the shear details keep the static pry-out
    EXPECT_NEAR(s->V_Rd_cp, 44.33, tol);
    EXPECT_NEAR(s->N_Rk_seis, 22.60, tol);
    EXPECT_NEAR(s->pryoutRow.R_d, 30.13, tol);
    EXPECT_NEAR(*s->pryoutRow.R_d_seis, 25.61, tol);
    EXPECT_NEAR(*s->pryoutRow.ratio, 8.4 / 25.61, tol);

    // Bar by bar the row takes the seismic case, which may be another bar: 2 x 12,00 / 1,5 = 16,00,
    // x 0,85 = 13,60 against its 5,00 kN.
    BarShearLoads loads = shearLoads();
    loads.V1 = {2, 2, 0, -2, -2};
    loads.V2 = {1.5, -1.5, 0, 1.5, -1.5};
    const auto byBar =
        barShearChecks(g, cert, t.value(), loads, PryoutOfBar{17.59, 6.00, PryoutCase{12.00, 5.00}}, true);
    ASSERT_TRUE(byBar.ok()) << byBar.error().kind.quantity;
    EXPECT_NEAR(byBar->V_Rd_cp, r2(2 * 17.59 / 1.5), tol);
    EXPECT_NEAR(byBar->N_Rk_seis, 12.00, tol);
    EXPECT_NEAR(*byBar->pryoutRow.R_d_seis, 13.60, tol);
    EXPECT_NEAR(byBar->pryoutRow.row.acting, 5.00, tol);
    // A seismic run without the seismic case, or without the category's factor, cannot be verified.
    const auto noCase = barShearChecks(g, cert, t.value(), loads, PryoutOfBar{17.59, 6.00}, true);
    ASSERT_FALSE(noCase.ok());
    EXPECT_EQ(noCase.error().kind.quantity, "N_Rk (pry-out, seismic)");
    cert.combinedN.alpha_X_seis.reset();
    const auto noFactor = barShearChecks(g, cert, t.value(), shearLoads(), std::nullopt, true);
    ASSERT_FALSE(noFactor.ok());
    EXPECT_EQ(noFactor.error().kind.quantity, "alpha_N,seis");
}

TEST(BarChecks, EdgeCheckWaivedFarFromTheEdges) {
    // Two bars, h_ef 80, d 12, c1 950, c4 900: beyond 10 h_ef and 60 d, not required; its ratio
    // still counts. c4 800 is not beyond 10 h_ef: required.
    BarGroup g = twoBars();
    g.h_ef = 80;
    g.c = {950, 0, 0, 900};
    const auto t = barTensionChecks(g, certification(), tensionLoads(), true);
    ASSERT_TRUE(t.ok());
    const auto far = barShearChecks(g, certification(), t.value(), shearLoads(), std::nullopt, true);
    ASSERT_TRUE(far.ok());
    EXPECT_TRUE(far->edgeFarFromEdges);
    EXPECT_EQ(far->edgeRow.row.state, RowState::NotRequired);
    EXPECT_EQ(far->edgeRow.row.reason, "Every edge beyond 10 h_ef and 60 d");
    EXPECT_TRUE(far->edgeRow.ratio.has_value());
    g.c = {950, 0, 0, 800};
    const auto near = barShearChecks(g, certification(), t.value(), shearLoads(), std::nullopt, true);
    ASSERT_TRUE(near.ok());
    EXPECT_FALSE(near->edgeFarFromEdges);
    EXPECT_NE(near->edgeRow.row.state, RowState::NotRequired);
    // No edge at all: not required, and no ratio takes part.
    g.c = {0, 0, 0, 0};
    const auto noEdge = barShearChecks(g, certification(), t.value(), shearLoads(), std::nullopt, true);
    ASSERT_TRUE(noEdge.ok());
    EXPECT_EQ(noEdge->edgeRow.row.state, RowState::NotRequired);
    EXPECT_FALSE(noEdge->edgeRow.ratio.has_value());
}

TEST(BarChecks, NarrowThinMemberNoteWithTheShearFrame) {
    BarGroup g = twoBars();
    g.c = {100, 0, 0, 100};
    g.h = 120;
    g.h_min = 60;
    const auto t = barTensionChecks(g, certification(), tensionLoads(), true);
    ASSERT_TRUE(t.ok());
    const auto shown = barShearChecks(g, certification(), t.value(), shearLoads(), std::nullopt, true);
    ASSERT_TRUE(shown.ok());
    ASSERT_TRUE(shown->narrowMember.has_value());
    EXPECT_EQ(shown->narrowMember->clause, "section 5.2.3.4 i)");
    const auto hidden = barShearChecks(g, certification(), t.value(), shearLoads(), std::nullopt, false);
    EXPECT_FALSE(hidden->narrowMember.has_value());
}

} // namespace
