// Tension checks of a rod group: steel, concrete cone, splitting and its need, combined pull-out
// and concrete, pull-out. Clause factors at and beyond their bounds against the published
// formulas (TR 029, ETAG 001 Annex C); the chains against a hand chain that rounds every shown
// value to two decimals, as the detail windows show them, and divides the two shown areas.
#include "designer/verification/kernel/combined_pullout.h"
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/result_row.h"
#include "designer/verification/kernel/splitting_need.h"
#include "designer/verification/kernel/steel.h"
#include "hand_rounding.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <stdexcept>

using namespace tenacor::designer::verification;
using tenacor::testing::r2;
using tenacor::testing::shownAreaQuotient;

namespace {

// The expected values are already rounded to two decimals, so this margin only absorbs binary
// floating point. A result off by 0.01 fails, which is how a value rounded at the wrong place
// shows up.
constexpr double tol = 1e-9;

// By hand: 7.2 x sqrt(25) x 100^1.5 / 1000 = 36.00 kN, and with 10.1 for non-cracked concrete
// 50.50 kN. With h_ef = 100 the power is exactly 1000, so the figures come out without rounding.
TEST(ConcreteCone, BasicResistanceOfC20_25) {
    EXPECT_NEAR(N0_Rk_c(ConcreteState::Cracked, 25, 100), 36.00, tol);
    EXPECT_NEAR(N0_Rk_c(ConcreteState::NonCracked, 25, 100), 50.50, tol);
}

TEST(ConcreteCone, FactorsAtAndBeyondTheirBounds) {
    // The factor is 0.7 + 0.3 c / c_cr, held between 0 and 1: c = 60 gives 0.7 + 0.3 x 60 / 150 =
    // 0.82, c = 400 would give 1.50 and is capped, c = -1000 would give -1.30 and becomes 0.
    const struct {
        double c, c_cr, psi;
    } edge[] = {
        {0, 150, 0.70},   {60, 150, 0.82},   {100, 150, 0.90}, {150, 150, 1.00},
        {400, 150, 1.00}, {-1000, 150, 0.00}}; // beyond the edge: none rather than a negative resistance
    for (const auto& k : edge)
        EXPECT_NEAR(psi_s_N(k.c, k.c_cr), k.psi, tol) << k.c;

    // With dense reinforcement the factor is 0.5 + h_ef / 200 up to 1: 60 mm gives 0.80, 100 mm
    // just reaches 1, and 160 mm would give 1.30. Without it the depth plays no part, so 60 mm
    // gives 1.00.
    const struct {
        double h_ef;
        bool dense;
        double psi;
    } spalling[] = {{60, true, 0.80}, {100, true, 1.00}, {160, true, 1.00}, {60, false, 1.00}};
    for (const auto& k : spalling)
        EXPECT_NEAR(psi_re_N(k.h_ef, k.dense), k.psi, tol) << k.h_ef;

    // The factor is 1 / (1 + 2 |e| / s_cr), so the side on which the load lies does not matter: 30
    // and -30 both give 1 / 1.2. The expected value is the unrounded quotient; rounding to two
    // decimals belongs to the chain, not to this function.
    const struct {
        double e, s_cr, psi;
    } eccentric[] = {{0, 300, 1}, {-30, 300, 1 / 1.2}, {30, 300, 1 / 1.2}, {150, 300, 0.5}};
    for (const auto& k : eccentric)
        EXPECT_NEAR(psi_ec_N(k.e, k.s_cr), k.psi, tol) << k.e;
}

// A complete cone input that the tests below copy and then change in one or a few fields. Lengths
// are in mm and the area in mm². Reinforcement and eccentricities keep their defaults, which the
// hand chain matches with false, 0 and 0. Changing a number here also moves the expected figures
// of the chain, splitting and error tests.
ConeInput acceptanceCone() {
    ConeInput in;
    in.state = ConcreteState::Cracked;
    in.f_ck_cube = 25;
    in.h_ef = 100;
    in.A_c_N = 75000;
    in.c_cr = 150;
    in.s_cr = 300;
    in.c_nearest = 100;
    in.gamma_M = 1.8;
    return in;
}

TEST(ConcreteCone, ChainGoesOnWithTheShownValues) {
    const auto cone = concreteCone(acceptanceCone());
    // The assertion ends the test on an error, so the lines below never dereference a result that
    // is not there.
    ASSERT_TRUE(cone.ok());
    EXPECT_NEAR(cone->N0_Rk_c, 36.00, tol);
    // The area goes in as 75000 mm² and comes back as the shown 750.00 cm²; the reference area is
    // 300 x 300 mm = 900.00 cm².
    EXPECT_NEAR(cone->A_c_N, 750.00, tol);
    EXPECT_NEAR(cone->A0_c_N, 900.00, tol);
    // The area ratio shows 0,83; the resistance takes 750,00 / 900,00 = 0,8333, not its text
    // (0,83 would give 36,00 x 0,83 x 0,90 = 26,89 and 14,94).
    EXPECT_NEAR(cone->areaRatio, 750.0 / 900.0, tol);
    EXPECT_NEAR(cone->psi_s_N, 0.90, tol);
    EXPECT_NEAR(cone->N_Rk, 27.00, tol);
    EXPECT_NEAR(cone->N_Rd, 15.00, tol);
    // An action of 10 kN against 15.00 kN gives 0.667, shown as 0,67 with the Italian decimal
    // comma.
    const ResultRow row = resultRow(10, cone->N_Rd, "N_Rd,c");
    EXPECT_EQ(row.state, RowState::Ok);
    EXPECT_EQ(shownRatioText(*row.ratio, tenacor::services::RegionalFormat::italian()), "0,67");
    EXPECT_EQ(colourOf(row), RatioColour::Green);
}

// The published chain, rounding each shown value by hand.
double handCone(ConcreteState state, double fck, double hef, double AcN, double ccr, double scr,
                std::optional<double> c, bool dense, double e1, double e2, double psi_h, double gamma) {
    // The factor k1 of the basic cone resistance; with f_ck in N/mm² and h_ef in mm the formula
    // gives newtons, hence the division by 1000 to kN.
    const double k1 = state == ConcreteState::Cracked ? 7.2 : 10.1;
    const double N0 = r2(k1 * std::sqrt(fck) * std::pow(hef, 1.5) / 1000);
    // The one quotient that is not rounded: rounding it as well would break the agreement with the
    // kernel, as the figures in the chain test above show.
    const double ratio = shownAreaQuotient(AcN, scr * scr);
    // No edge is treated as an edge at c_cr, which makes the factor exactly 1. There is no lower
    // limit at 0 here, so this hand chain holds for distances that are not negative.
    const double ps = r2(std::min(0.7 + 0.3 * c.value_or(ccr) / ccr, 1.0));
    const double pre = r2(dense ? std::min(0.5 + hef / 200, 1.0) : 1.0);
    const double pe1 = r2(std::min(1 / (1 + 2 * std::abs(e1) / scr), 1.0));
    const double pe2 = r2(std::min(1 / (1 + 2 * std::abs(e2) / scr), 1.0));
    // The characteristic resistance is rounded before it is divided by the partial factor, and the
    // design value is rounded again. psi_h is 1 for the plain cone and the thickness factor for
    // splitting.
    return r2(r2(N0 * ratio * ps * pre * pe1 * psi_h * pe2) / gamma);
}

TEST(ConcreteCone, TableAgainstThePublishedFormula) {
    // The third case by hand: N0 = 23.66, areas 200.00 / 324.00, then 0.83 for the edge, 0.80 for
    // the reinforcement, 0.75 and 0.88 for the eccentricities. That gives N_Rk = 6.40 and 6.40 /
    // 2.1 = 3.05 kN.
    const struct {
        ConcreteState state;
        double fck, hef, AcN, ccr, scr;
        std::optional<double> c;
        bool dense;
        double e1, e2, gamma;
    } cases[] = {
        {ConcreteState::Cracked, 25, 100, 75000, 150, 300, 100, false, 0, 0, 1.8},
        {ConcreteState::NonCracked, 37, 80, 57600, 120, 240, std::nullopt, true, 0, 0, 1.8}, // no edge
        {ConcreteState::Cracked, 50, 60, 20000, 90, 180, 40, true, -30, 12, 2.1},            // clips below 1
        {ConcreteState::NonCracked, 60, 200, 500000, 300, 600, 450, true, 0, 250, 1.5},      // beyond c_cr
    };
    // A sign in the certification boxes does not change a distance: the first case again.
    ConeInput negative = acceptanceCone();
    // If the sign were kept, the edge factor would be 0.7 - 0.3 x 100 / 150 = 0.50 instead of
    // 0.90. The reference area would not reveal it, since squaring s_cr drops the sign.
    negative.c_cr = -150;
    negative.s_cr = -300;
    const auto signedCone = concreteCone(negative);
    ASSERT_TRUE(signedCone.ok());
    EXPECT_NEAR(signedCone->N_Rd,
                handCone(ConcreteState::Cracked, 25, 100, 75000, 150, 300, 100, false, 0, 0, 1, 1.8), tol);
    for (const auto& k : cases) {
        // The values are matched by position, so this line depends on the order of the fields in
        // ConeInput. Swapping two numeric fields there would still compile and feed the wrong
        // quantities.
        ConeInput in{k.state, k.fck, k.hef, k.AcN, k.ccr, k.scr, k.c, k.dense, k.e1, k.e2, k.gamma};
        const auto cone = concreteCone(in);
        ASSERT_TRUE(cone.ok());
        EXPECT_NEAR(
            cone->N_Rd,
            handCone(k.state, k.fck, k.hef, k.AcN, k.ccr, k.scr, k.c, k.dense, k.e1, k.e2, 1, k.gamma), tol)
            << k.hef;
    }
}

TEST(ConcreteCone, WhatIsMissingIsNamedNeverAZero) {
    // Each entry spoils one field of a fresh acceptance input, so the error can only come from
    // that field. A partial factor that is absent and one that is 0 are different kinds of error,
    // although they name the same quantity.
    const struct {
        void (*spoil)(ConeInput&);
        const char* quantity;
        CheckError::Kind kind;
    } cases[] = {
        {[](ConeInput& in) { in.c_cr.reset(); }, "c_cr,N", CheckError::Kind::Missing},
        {[](ConeInput& in) { in.s_cr.reset(); }, "s_cr,N", CheckError::Kind::Missing},
        {[](ConeInput& in) { in.gamma_M.reset(); }, "gamma_Mc", CheckError::Kind::Missing},
        {[](ConeInput& in) { in.gamma_M = 0; }, "gamma_Mc", CheckError::Kind::NotPositive},
        {[](ConeInput& in) { in.state.reset(); }, "condizione cls / concrete state",
         CheckError::Kind::Missing},
    };
    for (const auto& k : cases) {
        ConeInput in = acceptanceCone();
        k.spoil(in);
        const auto cone = concreteCone(in);
        ASSERT_FALSE(cone.ok()) << k.quantity;
        EXPECT_EQ(cone.error().kind.quantity, k.quantity);
        EXPECT_EQ(cone.error().kind.kind, k.kind);
        // No value of a check that cannot be computed can be read as a result.
        EXPECT_THROW((void)cone.value(), std::exception) << k.quantity;
    }
    // The flag chooses the language: false gives the English sentence, true the Italian one. The
    // quantity symbol is the same in both.
    EXPECT_EQ(missing("c_cr,N").text(false), "The check cannot be computed: c_cr,N is missing");
    EXPECT_EQ(missing("c_cr,N").text(true), "Verifica non calcolabile: manca il valore di c_cr,N");
    EXPECT_EQ(notPositive("gamma_Mc").text(false),
              "The check cannot be computed: gamma_Mc must be greater than zero");
    EXPECT_EQ(notPositive("gamma_Mc").text(true),
              "Verifica non calcolabile: gamma_Mc deve essere maggiore di zero");
}

// R_d,seis = alpha_gap alpha_seis alpha_X,seis R_d (TR 045), worked by hand; in every case but the
// first no factor is 1, so that leaving any one out changes the figure.
TEST(ConcreteCone, SeismicResistanceTakesEveryFactor) {
    // The result is rounded to two decimals, so the expected column holds the rounded product, for
    // instance 12.70 for 12.699.
    const struct {
        double R_d, alpha_gap, alpha_seis, alpha_X_seis, R_d_seis;
    } cases[] = {
        {14.94, 1, 0.85, 1, 12.70},       // 14,94 x 0,85 = 12,699
        {20.00, 0.5, 0.75, 0.8, 6.00},    // gap not filled, group: 20,00 x 0,5 x 0,75 x 0,8 = 6,00
        {12.34, 0.5, 0.85, 0.7, 3.67},    // 12,34 x 0,5 = 6,17, x 0,85 = 5,2445, x 0,7 = 3,67115
        {35.00, 0.5, 0.85, 0.9, 13.39},   // 35,00 x 0,5 = 17,50, x 0,85 = 14,875, x 0,9 = 13,3875
        {28.80, 0.90, 0.75, 0.80, 15.55}, // 28,80 x 0,54 = 15,552
    };
    for (const auto& k : cases) {
        const auto seismic = seismicResistance(k.R_d, k.alpha_gap, k.alpha_seis, k.alpha_X_seis);
        ASSERT_TRUE(seismic.ok());
        EXPECT_NEAR(seismic.value(), k.R_d_seis, tol) << k.R_d;
    }
}

// A factor that was not given is an error and is not taken as 1, which would overstate the
// resistance whenever the real factor is smaller.
TEST(ConcreteCone, SeismicResistanceNeedsEveryFactor) {
    EXPECT_FALSE(seismicResistance(14.94, std::nullopt, 0.85, 1).ok());
    EXPECT_FALSE(seismicResistance(14.94, 0.5, std::nullopt, 1).ok());
    EXPECT_FALSE(seismicResistance(14.94, 0.5, 0.85, std::nullopt).ok());
}

TEST(Splitting, ThicknessFactorLowerBoundThenCap) {
    // The order of the two limits matters. For h = 300, h_min = 130, h_ef = 60 the raw value 1.75
    // passes the lower bound and is then capped at (120/130)^(2/3) = 0.95. Capping first and
    // raising afterwards would give 1.00.
    const struct {
        double h, h_min, h_ef, psi;
    } cases[] = {
        {300, 130, 100, 1.33}, // (300/130)^(2/3) = 1.75 capped at (200/130)^(2/3)
        {140, 130, 100, 1.05}, {130, 130, 100, 1.00}, {120, 130, 100, 1.00}, // below 1: raised
        {300, 130, 60, 0.95}, // a cap below 1 wins over the lower bound
    };
    for (const auto& k : cases)
        EXPECT_NEAR(psi_h_sp(k.h, k.h_min, k.h_ef), k.psi, tol) << k.h << " " << k.h_ef;
}

// Splitting reuses the cone input, with the splitting distances put in c_cr and s_cr. The areas
// are equal here, so by hand 36.00 x 0.85 x 1.33 = 40.70 and 40.70 / 1.8 = 22.61 kN.
TEST(Splitting, ChainWithItsOwnDistancesAndThickness) {
    ConeInput in = acceptanceCone();
    in.A_c_N = 160000;
    in.c_cr = 200;
    in.s_cr = 400;
    in.gamma_M = 1.8;
    const auto split = splitting(in, {300, 130});
    ASSERT_TRUE(split.ok());
    EXPECT_NEAR(split->psi_s_N, 0.85, tol);
    EXPECT_NEAR(split->psi_h_sp, 1.33, tol);
    EXPECT_NEAR(split->N_Rd,
                handCone(ConcreteState::Cracked, 25, 100, 160000, 200, 400, 100, false, 0, 0, 1.33, 1.8),
                tol);
    // c_cr is still set at this point, so only the thickness can be missing; it is removed
    // afterwards. The error then names c_cr,sp and not c_cr,N, although the field is the one the
    // cone check uses.
    EXPECT_EQ(splitting(in, {300, std::nullopt}).error().kind.quantity, "h_min");
    in.c_cr.reset();
    EXPECT_EQ(splitting(in, {300, 130}).error().kind.quantity, "c_cr,sp");
}

TEST(Splitting, WaivedFarFromEdgesInAThickMemberOrWithCrackControl) {
    // Both geometric limits are inclusive: 180 and 260 waive the check, while 179 or 259 alone
    // requires it. A distance of 0 stands for no edge on that side, so four zeros leave only the
    // thickness to decide. Crack control waives the check even near edges in a thin member, but
    // only in cracked concrete.
    const struct {
        std::array<double, 4> c;
        double h;
        bool cracked, reinforcement;
        SplittingNeed need;
    } cases[] = {
        {{200, 0, 180, 0},
         260,
         false,
         false,
         SplittingNeed::WaivedByGeometry}, // 1.2 c_cr,sp = 180, 2 h_min = 260
        {{200, 0, 179, 0}, 260, false, false, SplittingNeed::Required},
        {{200, 0, 180, 0}, 259, false, false, SplittingNeed::Required},
        {{0, 0, 0, 0}, 260, false, false, SplittingNeed::WaivedByGeometry},
        {{50, 50, 50, 50}, 100, true, true, SplittingNeed::WaivedByReinforcement},
        {{200, 0, 179, 0}, 260, false, true, SplittingNeed::Required}, // non-cracked: geometry decides
    };
    for (const auto& k : cases) {
        const auto need = splittingNeed({k.c, 150, k.h, 130, k.cracked, k.reinforcement});
        ASSERT_TRUE(need.ok());
        EXPECT_EQ(need.value(), k.need) << k.c[2] << " " << k.h;
    }
    // Without c_cr,sp nothing can be decided: an error, never a waiver.
    EXPECT_FALSE(splittingNeed({{200, 0, 180, 0}, std::nullopt, 260, 130, false, false}).ok());
}

TEST(CombinedPullOut, GroupFactorOfTheWorkedExample) {
    // This is the bond strength at which the concrete cone governs, about 10.05 N/mm². It stays
    // unrounded when it goes into the group factor.
    const double tau_c = tau_Rk_c(ConcreteState::Cracked, 110, 25, 12);
    EXPECT_NEAR(tau_c, 2.3 * std::sqrt(2750.0) / 12, tol);
    // For four anchors: 2 - (2 - 1) x (2.0 / 10.05)^1.5 = 1.91. The rounded value is carried on:
    // 1.91 - sqrt(100 / 240) x 0.91 = 1.32.
    const double psi0 = r2(psi0_g_Np(4, 2.0, tau_c));
    EXPECT_NEAR(psi0, 1.91, tol);
    EXPECT_NEAR(r2(psi_g_Np(psi0, 100, 240)), 1.32, tol);
}

TEST(CombinedPullOut, GroupFactorsAtTheirBounds) {
    // With one anchor sqrt(n) - 1 is 0, so the bond term drops out whatever the strengths are.
    EXPECT_NEAR(psi0_g_Np(1, 2.0, 10), 1.0, tol);    // a single anchor
    // Here the raw value would be 2 - (15 / 3.2)^1.5, far below zero.
    EXPECT_NEAR(psi0_g_Np(4, 15, 3.2), 1.0, tol);    // bond above the cone's: raised to 1
    EXPECT_NEAR(psi_g_Np(1.91, 240, 240), 1.0, tol); // s = s_cr,Np
    // The raw value would be 1.91 - sqrt(400 / 240) x 0.91 = 0.74; without the bound a wide
    // spacing would reduce the resistance.
    EXPECT_NEAR(psi_g_Np(1.91, 400, 240), 1.0, tol); // beyond s_cr,Np: raised to 1
    EXPECT_NEAR(psi_g_Np(1.91, 0, 240), 1.91, tol);
    // Two spacings are averaged. A spacing of 0 means no second row in that direction and is left
    // out of the mean, and with neither spacing s_cr,Np is returned, which makes the group factor
    // 1.
    EXPECT_NEAR(s_group(100, 140, 240), 120, tol);
    EXPECT_NEAR(s_group(0, 140, 240), 140, tol);
    EXPECT_NEAR(s_group(0, 0, 240), 240, tol);
    EXPECT_NEAR(N0_Rk_p(12, 110, 2.0), std::numbers::pi * 12 * 110 * 2.0 / 1000, tol);
}

TEST(CombinedPullOut, ChainAgainstTheHandChain) {
    CombinedInput in;
    in.state = ConcreteState::Cracked;
    in.d = 12;
    in.h_ef = 110;
    in.f_ck_cube = 25;
    in.tau_Rk = 2.0;
    in.A_p_N = 240.0 * 340;
    in.s_cr_Np = 240;
    in.c_cr_Np = 120;
    in.c_nearest = 72;
    // Dense reinforcement is set, yet at h_ef = 110 the factor would be 1.05 and is capped at
    // 1.00, so this input exercises the cap within a whole chain.
    in.denseReinforcement = true;
    in.e_N1 = 20;
    in.n = 4;
    in.s1 = 100;
    in.s2 = 100;
    in.psi_c = 1.04;
    in.gamma_Mp = 1.8;
    const auto v = combinedPullOut(in);
    ASSERT_TRUE(v.ok());

    const double N0 = r2(std::numbers::pi * 12 * 110 * 2.0 / 1000);
    const double ratio = shownAreaQuotient(240.0 * 340, 240.0 * 240); // 816,00 / 576,00
    const double ps = r2(0.7 + 0.3 * 72 / 120);
    const double pre = r2(std::min(0.5 + 110.0 / 200, 1.0));
    const double pe1 = r2(1 / (1 + 2 * 20.0 / 240));
    // The 2 is sqrt(n) for the four anchors set above, so changing in.n means changing this line
    // too.
    const double psi0 = r2(std::max(2 - (2 - 1) * std::pow(2.0 / (2.3 * std::sqrt(2750.0) / 12), 1.5), 1.0));
    const double pg = r2(std::max(psi0 - std::sqrt(100.0 / 240) * (psi0 - 1), 1.0));
    const double NRk = r2(N0 * ratio * ps * pre * pe1 * pg * 1 * 1.04);
    EXPECT_NEAR(v->psi_re_Np, 1.0, tol);
    EXPECT_NEAR(v->psi_g_Np, 1.32, tol);
    EXPECT_NEAR(v->N_Rk_p, NRk, tol);
    EXPECT_NEAR(v->N_Rd_p, r2(NRk / 1.8), tol);
    // Worked out: 8,29 x 1,4167 x 0,88 x 1,00 x 0,86 x 1,32 x 1,04 = 12,20 kN (12,23 with the
    // ratio's text 1,42), 12,20 / 1,8 = 6,78 kN.
    EXPECT_NEAR(v->N_Rk_p, 12.20, tol);
    EXPECT_NEAR(v->N_Rd_p, 6.78, tol);

    // The concrete factor has no silent default of 1: once it is removed, the same input gives an
    // error that names it.
    in.psi_c.reset();
    EXPECT_EQ(combinedPullOut(in).error().kind.quantity, "psi_c");
}

TEST(PullOut, GroupSumAgainstTheCertifiedResistanceOfOneAnchor) {
    // 35 / 1.8 = 19.444, rounded to 19.44 before it is compared with the action: 40 / 19.44 =
    // 2.058, shown as 2,06.
    const auto N_Rd = N_Rd_p(35, 1.8);
    ASSERT_TRUE(N_Rd.ok());
    EXPECT_NEAR(N_Rd.value(), 19.44, tol);
    // Four anchors at 10 kN: the whole group's tension against it, as the design method's
    // simplification on the safe side.
    const ResultRow row = resultRow(4 * 10, N_Rd.value(), "N_Rd,p");
    EXPECT_EQ(row.state, RowState::Fails);
    EXPECT_EQ(shownRatioText(*row.ratio, tenacor::services::RegionalFormat::italian()), "2,06");
    EXPECT_EQ(colourOf(row), RatioColour::Red);
    EXPECT_EQ(N_Rd_p(std::nullopt, 1.8).error().kind.quantity, "N_Rk,p");
}

TEST(SteelTension, DesignAndSeismicResistance) {
    const auto N_Rd = N_Rd_s(24, 1.5);
    ASSERT_TRUE(N_Rd.ok());
    EXPECT_NEAR(N_Rd.value(), 16.00, tol);
    // The seismic reduction starts from the rounded static design value: 24 / 1.5 = 16.00, then
    // 16.00 x 0.85 = 13.60 kN.
    const auto seismic = seismicResistance(N_Rd.value(), 1, 0.85, 1);
    EXPECT_NEAR(seismic.value(), 13.60, tol);
    // 12 / 13.60 = 0.882; the English format shows the same two decimals with a point instead of a
    // comma.
    const ResultRow row = resultRow(12, seismic.value(), "N_Rd,s,seis");
    EXPECT_EQ(shownRatioText(*row.ratio, tenacor::services::RegionalFormat::english()), "0.88");
    EXPECT_EQ(N_Rd_s(24, std::nullopt).error().kind.quantity, "gamma_Ms");
}

} // namespace
