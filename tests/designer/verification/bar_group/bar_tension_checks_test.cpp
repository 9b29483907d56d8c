// Tension checks of bar groups: steel, concrete cone, combined pull-out and concrete, splitting
// and its need, each against the published formulas worked out by hand with every shown value
// rounded to two decimals, over the bounds of their factors.
#include "designer/verification/kernel/combined_pullout.h"
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/group_layout.h"
#include "designer/verification/kernel/result_row.h"
#include "designer/verification/kernel/splitting_need.h"
#include "designer/verification/kernel/steel.h"
#include "tests/designer/verification/hand_rounding.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace tenacor::designer::verification;
using tenacor::services::RegionalFormat;
using tenacor::testing::r2;
using tenacor::testing::shownAreaQuotient;

namespace {

// Absolute, and far below the 0.01 of a shown value, so a factor that was rounded at another step,
// or not rounded, fails instead of passing as close enough.
constexpr double tol = 1e-9;

TEST(BarTension, SteelRowOfTheMostLoadedBar) {
    // B500 bar of 12 mm: N_Rk,s = 62,20 kN, gamma_Ms = 1,40 -> 44,43 kN.
    const auto NRds = N_Rd_s(62.2, 1.4);
    // ASSERT rather than EXPECT: it ends the test on a failed result, so value() below is read
    // only from a successful one.
    ASSERT_TRUE(NRds.ok());
    EXPECT_NEAR(NRds.value(), 44.43, tol);
    // Text and colour are listed separately because they do not follow from each other: the last
    // two rows both show 1,00, yet one is green and the other red.
    const struct {
        double NhSd;
        const char* it;
        const char* en;
        RatioColour colour;
    } rows[] = {
        {20.0, "0,45", "0.45", RatioColour::Green},
        {0.1, "0,01", "0.01", RatioColour::Green},   // 0.0023 would read as unloaded
        {44.43, "1,00", "1.00", RatioColour::Green}, // exactly 1 holds
        {44.6, "1,00", "1.00", RatioColour::Red},    // 1.004 shows 1,00 and fails
    };
    for (const auto& k : rows) {
        const ResultRow row = resultRow(k.NhSd, NRds.value(), "N_Rd,s");
        // The load is rounded to two decimals and divided by the rounded resistance, but the ratio
        // itself stays unrounded: 20.00 / 44.43 = 0.45014. Colour needs that precision, since
        // 44.60 / 44.43 = 1.0038 would pass as 1,00.
        EXPECT_NEAR(*row.ratio, r2(k.NhSd) / 44.43, tol);
        EXPECT_EQ(shownRatioText(*row.ratio, RegionalFormat::italian()), k.it);
        EXPECT_EQ(shownRatioText(*row.ratio, RegionalFormat::english()), k.en);
        EXPECT_EQ(colourOf(row), k.colour) << k.NhSd;
    }
    // A negative or missing resistance is a failure in red, never a pass.
    EXPECT_EQ(colourOf(resultRow(5, -3.0, "N_Rd,s")), RatioColour::Red);
    // nullopt is the missing resistance; it must end in the Error state and not in a ratio against
    // nothing.
    EXPECT_EQ(resultRow(5, std::nullopt, "N_Rd,s").state, RowState::Error);
}

// N0_Rk_c returns an unrounded value in kN: most of these products have more than two decimals and
// still must agree within tol. Rounding is therefore left to the caller, as the two r2 checks at
// the end do.
TEST(BarTension, BasicConeResistance) {
    for (double fck : {25.0, 37.0, 50.0, 60.0})
        for (double hef : {80.0, 100.0, 150.0}) {
            EXPECT_NEAR(N0_Rk_c(ConcreteState::Cracked, fck, hef),
                        7.2 * std::sqrt(fck) * hef * std::sqrt(hef) / 1000, tol);
            EXPECT_NEAR(N0_Rk_c(ConcreteState::NonCracked, fck, hef),
                        10.1 * std::sqrt(fck) * hef * std::sqrt(hef) / 1000, tol);
        }
    // By hand: 7.2 x 5 x 1000 / 1000 = 36.00, and with 10.1 for non-cracked concrete 50.50.
    EXPECT_NEAR(r2(N0_Rk_c(ConcreteState::Cracked, 25, 100)), 36.00, tol);
    EXPECT_NEAR(r2(N0_Rk_c(ConcreteState::NonCracked, 25, 100)), 50.50, tol);
}

// The nearest given edge of the four, or none: the cone, combined and splitting checks share it.
TEST(BarTension, NearestEdgeAndItsFactor) {
    // An edge distance of 0 means no edge on that side, not a bar at the edge. In the second case
    // the nearest edge is thus 80, and 0.7 + 0.3 x 80 / 160 = 0.85; in the last one 400 gives
    // 1.90, capped at 1.
    const struct {
        std::array<double, 4> c;
        double c_cr, psi;
    } cases[] = {
        {{0, 0, 0, 0}, 160, 1.00},   {{0, 80, 0, 120}, 160, 0.85}, {{50, 0, 0, 0}, 100, 0.85},
        {{100, 0, 0, 0}, 100, 1.00}, {{0, 0, 400, 0}, 100, 1.00},
    };
    for (const auto& k : cases) {
        // With four zeros c_nearest is empty, and c_cr takes its place so that the factor becomes
        // 0.7 + 0.3 = 1. Putting 0 there instead would give 0.70, the value for a bar right at an
        // edge.
        const std::optional<double> c = c_nearest(k.c);
        EXPECT_NEAR(r2(psi_s_N(c.value_or(k.c_cr), k.c_cr)), k.psi, tol);
    }
    // Dense reinforcement reduces only shallow embedments: 0.5 + 80 / 200 = 0.90, while 120 gives
    // 1.10 and is capped at 1.
    EXPECT_NEAR(psi_re_N(80, true), 0.90, tol);
    EXPECT_NEAR(psi_re_N(80, false), 1.00, tol);
    EXPECT_NEAR(psi_re_N(120, true), 1.00, tol);
    EXPECT_NEAR(psi_ec_N(120, 240), 0.50, tol); // e = s_cr / 2
    // The size of the eccentricity counts, not its sign; taken with its sign, -120 would make the
    // denominator 1 - 240 / 240 = 0.
    EXPECT_NEAR(psi_ec_N(-120, 240), 0.50, tol);
}

// Keeps every intermediate factor and not just the resistances, so that a mismatch points to the
// step of the chain where it begins.
struct HandCone {
    double N0, ratio, psi_s, psi_re, psi_ec1, psi_ec2, N_Rk, N_Rd;
};

// The published cone chain, each shown value rounded by hand.
HandCone handCone(ConcreteState state, double fck, double hef, double AcN, double ccr, double scr, double c,
                  bool dense, double e1, double e2, double gamma) {
    HandCone h;
    // Rounded here, before it enters the product below; the division by 1000 turns N into kN.
    h.N0 = r2((state == ConcreteState::Cracked ? 7.2 : 10.1) * std::sqrt(fck) * std::pow(hef, 1.5) / 1000);
    h.ratio = shownAreaQuotient(AcN, scr * scr);
    // The cap is needed for edges farther than c_cr, where the formula passes 1. The caller passes
    // c_cr itself when there is no edge.
    h.psi_s = std::min(r2(0.7 + 0.3 * c / ccr), 1.0);
    h.psi_re = dense ? std::min(r2(0.5 + hef / 200), 1.0) : 1.0;
    // Each direction has its own factor and both multiply. An eccentricity of 0 gives 1; 37.5 with
    // s_cr 360 gives 1 / (1 + 75 / 360) = 0.83.
    h.psi_ec1 = std::min(r2(1 / (1 + 2 * std::abs(e1) / scr)), 1.0);
    h.psi_ec2 = std::min(r2(1 / (1 + 2 * std::abs(e2) / scr)), 1.0);
    // The product is formed from the rounded factors and rounded again, and N_Rd divides that
    // rounded N_Rk. Dividing the raw product can change the last decimal.
    h.N_Rk = r2(h.N0 * h.ratio * h.psi_s * h.psi_re * h.psi_ec1 * h.psi_ec2);
    h.N_Rd = r2(h.N_Rk / gamma);
    return h;
}

TEST(BarTension, ConeChainOfBarGroups) {
    const struct {
        ConcreteState state;
        double fck, hef, AcN, ccr, scr;
        std::array<double, 4> c;
        bool dense;
        double e1, e2, gamma;
    } cases[] = {
        // two bars of 12 mm, s1 150, one edge at 80
        {ConcreteState::Cracked,
         25,
         100,
         0.5 * (80 + 150 + 150) * 300,
         150,
         300,
         {80, 0, 0, 0},
         false,
         0,
         0,
         1.5},
        // four bars far from any edge, eccentric tension
        {ConcreteState::NonCracked, 37, 120, 460 * 460, 180, 360, {0, 0, 0, 0}, true, 37.5, 0, 1.5},
        // six bars near two edges, dense reinforcement and shallow embedment
        {ConcreteState::Cracked, 50, 80, 230 * 420, 120, 240, {60, 0, 0, 90}, true, 0, -20, 1.8},
    };
    for (const auto& k : cases) {
        // The kernel receives the optional as it is, while the hand chain gets c_cr in place of an
        // empty one. The second case, without edges, therefore checks that concreteCone treats a
        // missing edge as a factor of 1.
        const std::optional<double> c = c_nearest(k.c);
        const auto cone =
            concreteCone({k.state, k.fck, k.hef, k.AcN, k.ccr, k.scr, c, k.dense, k.e1, k.e2, k.gamma});
        ASSERT_TRUE(cone.ok());
        const HandCone h = handCone(k.state, k.fck, k.hef, k.AcN, k.ccr, k.scr, c.value_or(k.ccr), k.dense,
                                    k.e1, k.e2, k.gamma);
        EXPECT_NEAR(cone->N0_Rk_c, h.N0, tol);
        EXPECT_NEAR(cone->areaRatio, h.ratio, tol);
        EXPECT_NEAR(cone->psi_s_N, h.psi_s, tol);
        EXPECT_NEAR(cone->psi_re_N, h.psi_re, tol);
        EXPECT_NEAR(cone->psi_ec_N1, h.psi_ec1, tol);
        EXPECT_NEAR(cone->psi_ec_N2, h.psi_ec2, tol);
        EXPECT_NEAR(cone->N_Rk, h.N_Rk, tol);
        EXPECT_NEAR(cone->N_Rd, h.N_Rd, tol) << k.hef;
        // The seismic resistance: alpha_gap 1, alpha_seis 0,85, alpha_N,seis 1.
        EXPECT_NEAR(seismicResistance(cone->N_Rd, 1, 0.85, 1).value(), r2(h.N_Rd * 0.85), tol);
    }
}

TEST(BarTension, GroupFactorOfCombinedFailure) {
    // Non-cracked, four bars of 12 mm, tau_Rk,ucr 7, h_ef 150, C30/37: the bracket is
    // 12 * 7 / (3.2 sqrt(150 * 37)) = 0.3524, so psi0 = 2 - 0.3524^1.5 = 1.79; s 100 of s_cr,Np 300.
    const double bracket = 12 * 7 / (3.2 * std::sqrt(150.0 * 37));
    // The bracket is tau_Rk over the value from tau_Rk_c: 3.2 x sqrt(150 x 37) / 12 = 19.87, and 7
    // / 19.87 = 0.3524. The result comes back unrounded and is rounded before it goes into
    // psi_g_Np.
    const double psi0 = r2(psi0_g_Np(4, 7, tau_Rk_c(ConcreteState::NonCracked, 150, 37, 12)));
    EXPECT_NEAR(psi0, r2(2 - std::pow(bracket, 1.5)), tol);
    EXPECT_NEAR(psi0, 1.79, tol);
    // Equal spacings of 100 give a group spacing of 100: 1.79 - sqrt(100 / 300) x 0.79 = 1.334,
    // shown 1.33.
    EXPECT_NEAR(r2(psi_g_Np(psi0, s_group(100, 100, 300), 300)), 1.33, tol);
    // Cracked, bar of 20 mm, tau 12, h_ef 100, C20/25: bracket 2.09, psi0 -1.01 raised to 1.
    const double high = 20 * 12 / (2.3 * std::sqrt(100.0 * 25));
    // This check and the next confirm the hand numbers only: without a lower bound the formula
    // really falls to -1.01. The kernel is tested after them.
    EXPECT_NEAR(r2(high), 2.09, tol);
    EXPECT_NEAR(r2(2 - std::pow(high, 1.5)), -1.01, tol);
    EXPECT_NEAR(psi0_g_Np(4, 12, tau_Rk_c(ConcreteState::Cracked, 100, 25, 20)), 1.0, tol);
    // Four cracked bars of 16 mm, tau 7, h_ef 160, C30/37: 112 / 176.97 = 0.633, psi0 1.50.
    EXPECT_NEAR(r2(psi0_g_Np(4, 7, tau_Rk_c(ConcreteState::Cracked, 160, 37, 16))), 1.50, tol);
}

// The cases cover the three ways to get a group spacing: two spacings, one spacing, and a single
// bar with none.
TEST(BarTension, CombinedChainOfBarGroups) {
    const struct {
        ConcreteState state;
        double d, hef, fck, tau, ApN, scr, ccr;
        std::array<double, 4> c;
        bool dense;
        int nt;
        double s1, s2, psi_c, gamma;
    } cases[] = {
        {ConcreteState::NonCracked,
         12,
         150,
         37,
         7,
         420 * 400,
         300,
         150,
         {0, 0, 0, 0},
         false,
         4,
         100,
         100,
         1.08,
         1.8},
        {ConcreteState::Cracked,
         16,
         90,
         25,
         5.5,
         360 * 210,
         280,
         140,
         {60, 0, 0, 0},
         true,
         2,
         150,
         0,
         1.00,
         2.1},
        {ConcreteState::Cracked,
         10,
         110,
         50,
         6.5,
         100 * 100,
         250,
         125,
         {200, 0, 200, 0},
         false,
         1,
         0,
         0,
         1.04,
         1.8},
    };
    for (const auto& k : cases) {
        CombinedInput in;
        in.state = k.state;
        in.d = k.d;
        in.h_ef = k.hef;
        in.f_ck_cube = k.fck;
        in.tau_Rk = k.tau;
        in.A_p_N = k.ApN;
        in.s_cr_Np = k.scr;
        in.c_cr_Np = k.ccr;
        // Stays empty for the first case, which has no edge; the hand value below puts c_cr in its
        // place.
        in.c_nearest = c_nearest(k.c);
        in.denseReinforcement = k.dense;
        in.n = k.nt;
        in.s1 = k.s1;
        in.s2 = k.s2;
        in.psi_c = k.psi_c;
        in.gamma_Mp = k.gamma;
        const auto comb = combinedPullOut(in);
        ASSERT_TRUE(comb.ok());

        const double kk = k.state == ConcreteState::Cracked ? 2.3 : 3.2;
        // Bond stress over the surface of the bar, in kN: pi x 12 x 150 x 7 / 1000 = 39.58 for the
        // first case.
        const double N0 = r2(std::numbers::pi * k.d * k.hef * k.tau / 1000);
        const double ratio = shownAreaQuotient(k.ApN, k.scr * k.scr);
        const double ps = std::min(r2(0.7 + 0.3 * c_nearest(k.c).value_or(k.ccr) / k.ccr), 1.0);
        const double pre = k.dense ? std::min(r2(0.5 + k.hef / 200), 1.0) : 1.0;
        // For a single bar the root is 1, the term with the power vanishes and psi0 is 1 whatever
        // the bond strength.
        const double root = std::sqrt(double(k.nt));
        // Second case: 16 x 5.5 / (2.3 x sqrt(90 x 25)) = 0.807, so psi0 = 1.414 - 0.414 x 0.724 =
        // 1.11. The lower bound of 1 applies after rounding.
        const double psi0 = std::max(
            r2(root - (root - 1) * std::pow(k.d * k.tau / (kk * std::sqrt(k.hef * k.fck)), 1.5)), 1.0);
        // The mean of two spacings, or the only one given. With none, s_cr stands in, so the root
        // below is 1 and psi_g becomes psi0 - (psi0 - 1) = 1.
        const double s = k.s1 && k.s2 ? (k.s1 + k.s2) / 2 : k.s1 ? k.s1 : k.s2 ? k.s2 : k.scr;
        // Uses the rounded psi0: second case, 1.11 - sqrt(150 / 280) x 0.11 = 1.03. A spacing
        // beyond s_cr would bring the value below 1, hence the bound.
        const double psig = std::max(r2(psi0 - std::sqrt(s / k.scr) * (psi0 - 1)), 1.0);
        const double NRk = r2(N0 * ratio * ps * pre * psig * k.psi_c);
        EXPECT_NEAR(comb->N0_Rk_p, N0, tol);
        EXPECT_NEAR(comb->areaRatio, ratio, tol);
        EXPECT_NEAR(comb->psi_s_Np, ps, tol);
        EXPECT_NEAR(comb->psi_re_Np, pre, tol);
        EXPECT_NEAR(comb->psi0_g_Np, psi0, tol);
        EXPECT_NEAR(comb->psi_g_Np, psig, tol);
        EXPECT_NEAR(comb->N_Rk_p, NRk, tol);
        EXPECT_NEAR(comb->N_Rd_p, r2(NRk / k.gamma), tol) << k.d;
    }
}

TEST(BarTension, CombinedWithoutProjectedAreaIsAFailure) {
    // A_p,N of 0: the resistance is 0, and the row is an error that names it, never a pass.
    CombinedInput in;
    in.state = ConcreteState::Cracked;
    in.d = 12;
    in.h_ef = 100;
    in.f_ck_cube = 25;
    in.tau_Rk = 7;
    in.A_p_N = 0;
    in.s_cr_Np = 300;
    in.c_cr_Np = 150;
    in.psi_c = 1;
    in.gamma_Mp = 1.8;
    const auto comb = combinedPullOut(in);
    // A zero area is no error of the calculation: the result is ok and holds 0. The failure
    // appears only when resultRow rates that 0.
    ASSERT_TRUE(comb.ok());
    EXPECT_EQ(comb->N_Rd_p, 0);
    const ResultRow row = resultRow(10, comb->N_Rd_p, "N_Rd,p");
    EXPECT_EQ(row.state, RowState::Error);
    EXPECT_EQ(colourOf(row), RatioColour::Red);
}

TEST(BarTension, SplittingThicknessFactor) {
    const struct {
        double h, h_min, h_ef, psi;
    } cases[] = {
        {160, 130, 100, 1.15}, // the formula governs
        {300, 130, 100, 1.33}, // 1.75 by the formula, 1.33 by the bound
        {130, 130, 100, 1.00},
        {300, 130, 60, 0.95}, // 2 h_ef below h_min: the bound after the raise
    };
    // The order matters: the formula is rounded and raised to 1 first, and only then compared with
    // the unrounded bound. Raising to 1 at the end would turn the 0.95 of the last case, (120 /
    // 130)^(2/3), into 1.00.
    for (const auto& k : cases) {
        const double formula = std::max(r2(std::pow(k.h / k.h_min, 2.0 / 3)), 1.0);
        const double bound = std::pow(2 * k.h_ef / k.h_min, 2.0 / 3);
        // Checks the table against the formulas; the next line checks the kernel against the
        // table, so a wrong table entry and a wrong kernel can be told apart.
        EXPECT_NEAR(bound < formula ? r2(bound) : formula, k.psi, tol);
        EXPECT_NEAR(psi_h_sp(k.h, k.h_min, k.h_ef), k.psi, tol) << k.h << " " << k.h_ef;
    }
}

TEST(BarTension, SplittingChainFromTheConeBasicResistance) {
    // Four cracked bars, h_ef 100, f_ck,cube 25, c1 = 100, s_cr,sp 400, c_cr,sp 200, h 300, h_min 130.
    const double AspN = (100 + 100 + 100) * (200 + 100 + 200);
    // The first group is the input of the cone check, but with the area and the characteristic
    // distances of splitting; the second holds h and h_min.
    const auto split =
        splitting({ConcreteState::Cracked, 25, 100, AspN, 200, 400, 100.0, false, 0, 0, 1.5}, {300, 130});
    ASSERT_TRUE(split.ok());
    const double ratio = shownAreaQuotient(AspN, 400.0 * 400);
    const double ps = r2(0.7 + 0.3 * 100 / 200);
    // 36.00 is the cone value for h_ef 100, unchanged by the splitting distances. 1.00 is the
    // factor without dense reinforcement, and 1.33 the thickness factor, limited by the bound (200
    // / 130)^(2/3).
    const double NRk = r2(36.00 * ratio * ps * 1.00 * 1.33);
    EXPECT_NEAR(split->N0_Rk_c, 36.00, tol);
    EXPECT_NEAR(split->areaRatio, ratio, tol);
    EXPECT_NEAR(split->psi_s_N, 0.85, tol);
    EXPECT_NEAR(split->N_Rk, NRk, tol);
    EXPECT_NEAR(split->N_Rd, r2(NRk / 1.5), tol);
    // A ratio that rounds to zero shows as loaded.
    EXPECT_EQ(shownRatioText(0.004, RegionalFormat::italian()), "0,01");
}

TEST(BarTension, SplittingNeedOfBarGroups) {
    // c_cr,sp 150: 1.2 c_cr,sp = 180; h_min 130: 2 h_min = 260.
    const struct {
        // Zero is again a side without edge and does not count as too close, so the first case is
        // decided by the thickness alone.
        std::array<double, 4> c;
        double h;
        bool cracked, crackControl;
        SplittingNeed need;
    } cases[] = {
        {{0, 0, 0, 0}, 260, false, false, SplittingNeed::WaivedByGeometry},   // thickness alone
        {{180, 0, 0, 0}, 300, false, false, SplittingNeed::WaivedByGeometry}, // exactly 1.2 c_cr,sp
        {{200, 300, 180, 900}, 259, false, false, SplittingNeed::Required},   // 1 mm too thin
        {{100, 0, 0, 0}, 300, true, true, SplittingNeed::WaivedByReinforcement},
        {{100, 0, 0, 0}, 300, false, true, SplittingNeed::Required}, // non-cracked: geometry decides
        {{100, 0, 0, 0}, 300, true, false, SplittingNeed::Required},
    };
    // Both limits include their own value: 180 and 260 still waive the check, 259 does not, even
    // with each edge far enough. Crack control waives it only in cracked concrete; otherwise the
    // edge at 100 makes it required.
    for (const auto& k : cases) {
        const auto need = splittingNeed({k.c, 150, k.h, 130, k.cracked, k.crackControl});
        ASSERT_TRUE(need.ok());
        EXPECT_EQ(need.value(), k.need) << k.c[0] << " " << k.h;
    }
    EXPECT_EQ(splittingWaiverReason(SplittingNeed::WaivedByGeometry, false),
              "Edges beyond 1.2 c_cr,sp and member at least 2 h_min thick");
}

} // namespace
