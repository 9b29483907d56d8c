// Shear checks of a rod group: steel with and without lever arm, pry-out of the whole group and
// concrete edge failure with the need of its check. Clause factors at and beyond their bounds
// against the published formulas (TR 029, ETAG 001 Annex C), chains against hand chains.
#include "designer/verification/kernel/concrete_edge.h"
#include "designer/verification/kernel/pryout.h"
#include "designer/verification/kernel/result_row.h"
#include "designer/verification/kernel/steel.h"
#include "hand_rounding.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace tenacor::designer::verification;
using tenacor::testing::r2;
using tenacor::testing::shownAreaQuotient;

namespace {

constexpr double tol = 1e-9;
constexpr double deg = std::numbers::pi / 180;

TEST(SteelShear, LeverArmOnlyWhereTheFixingBends) {
    EXPECT_FALSE(usesLeverArm(LeverArmCase::None, 50, 12));
    EXPECT_FALSE(usesLeverArm(LeverArmCase::BearingLayer, 6, 12)); // e1 = d / 2
    EXPECT_TRUE(usesLeverArm(LeverArmCase::BearingLayer, 6.01, 12));
    EXPECT_TRUE(usesLeverArm(LeverArmCase::NonBearingLayer, 0, 12));
    EXPECT_NEAR(l_lever(LeverArmCase::StandOffUnclamped, 20, 8), 24, tol);
    EXPECT_NEAR(l_lever(LeverArmCase::StandOffClamped, 20, 8), 20, tol);
}

TEST(SteelShear, BendingResistanceReducedByTheTensionNeverBelowZero) {
    // alpha_M M0_Rk,s (1 - N_Sd / N_Rd,s) / l, N m over mm giving kN.
    const struct {
        double N_Sd, V_Rk_s;
    } cases[] = {{0, 2 * 30.0 / 24}, {8, 2 * 30.0 * 0.5 / 24}, {16, 0}, {20, 0}};
    for (const auto& k : cases)
        EXPECT_NEAR(V_Rk_s_lever(2, 30, k.N_Sd, 16, 24), k.V_Rk_s, tol) << k.N_Sd;
    // No shear resistance left: the row is an error in red, not a pass.
    const auto V_Rd = V_Rd_s(V_Rk_s_lever(2, 30, 20, 16, 24), 1.25);
    ASSERT_TRUE(V_Rd.ok());
    const ResultRow row = resultRow(1, V_Rd.value(), "V_Rd,s");
    EXPECT_EQ(row.state, RowState::Error);
    EXPECT_EQ(colourOf(row), RatioColour::Red);
    EXPECT_NE(row.reason.find("V_Rd,s"), std::string::npos);
}

TEST(SteelShear, RatioOfTheActingValueOverTheShownResistance) {
    const auto V_Rd = V_Rd_s(1.2575, 1.25); // 1.006 shown 1.01
    ASSERT_TRUE(V_Rd.ok());
    const ResultRow row = resultRow(0.994, V_Rd.value(), "V_Rd,s"); // shown 0.99
    EXPECT_NEAR(*row.ratio, 0.994 / 1.01, tol);
    EXPECT_EQ(shownRatioText(*row.ratio, tenacor::services::RegionalFormat::english()), "0.98");
    EXPECT_EQ(V_Rd_s(std::nullopt, 1.25).error().kind.quantity, "V_Rk,s");
}

TEST(ConcreteEdge, FactorsAtAndBeyondTheirBounds) {
    const struct {
        double c, a, b, psi;
    } lateral[] = {{100, 0, 0, 1},   {100, 75, 0, 0.85}, {100, 0, 75, 0.85}, {100, 75, 200, 0.85},
                   {100, 150, 0, 1}, {100, 300, 0, 1},   {100, 30, 0, 0.76}};
    for (const auto& k : lateral)
        EXPECT_NEAR(psi_s_V(k.c, k.a, k.b), k.psi, tol) << k.a << " " << k.b;

    const struct {
        double c, h, psi;
    } thickness[] = {{100, 150, 1}, {100, 100, std::sqrt(1.5)}, {100, 60, std::sqrt(2.5)}, {100, 300, 1}};
    for (const auto& k : thickness)
        EXPECT_NEAR(psi_h_V(k.c, k.h), k.psi, tol) << k.h;

    EXPECT_NEAR(alpha_V(0, 5), 90 * deg, tol);
    EXPECT_NEAR(alpha_V(0, 0), 0, tol); // no shear: no angle
    EXPECT_NEAR(alpha_V(5, 0), 0, tol);
    EXPECT_NEAR(alpha_V(-3, 3), 45 * deg, tol);
    const struct {
        double angle, psi;
    } angles[] = {{0, 1}, {45 * deg, std::sqrt(1 / (0.5 + 0.5 / 6.25))}, {90 * deg, 2.5}};
    for (const auto& k : angles)
        EXPECT_NEAR(psi_alpha_V(k.angle), k.psi, tol) << k.angle;

    EXPECT_NEAR(psi_ec_V(30, 0, 100), 1 / 1.2, tol);
    EXPECT_NEAR(psi_ec_V(-30, 0, 100), 1 / 1.2, tol);
    EXPECT_NEAR(psi_ec_V(30, 90 * deg, 100), 1, tol); // shear along the edge: no eccentricity
    EXPECT_NEAR(psi_ec_V(0, 0, 100), 1, tol);

    EXPECT_NEAR(psi_re_V(ConcreteState::Cracked, EdgeReinforcement::None), 1.0, tol);
    EXPECT_NEAR(psi_re_V(ConcreteState::Cracked, EdgeReinforcement::StraightBars), 1.2, tol);
    EXPECT_NEAR(psi_re_V(ConcreteState::Cracked, EdgeReinforcement::Stirrups), 1.4, tol);
    EXPECT_NEAR(psi_re_V(ConcreteState::NonCracked, EdgeReinforcement::Stirrups), 1.0, tol);
}

TEST(ConcreteEdge, AreasWithLateralEdgesSpacingAndThickness) {
    EXPECT_NEAR(A0_c_V(100), 45000, tol);
    EXPECT_NEAR(A_c_V(100, 200, 0, 0, 1, 0), 150.0 * 300, tol);                   // a full single cone
    EXPECT_NEAR(A_c_V(100, 120, 50, 400, 2, 400), 120.0 * (50 + 300 + 150), tol); // s at most 3 c
    EXPECT_NEAR(A_c_V(100, 400, 80, 90, 3, 100), 150.0 * (80 + 200 + 90), tol);
}

TEST(ConcreteEdge, BasicResistanceAsPublished) {
    const double alpha = 0.1 * std::sqrt(100.0 / 150);
    const double beta = 0.1 * std::pow(12.0 / 150, 0.2);
    EXPECT_NEAR(V0_Rk_c(ConcreteState::Cracked, 12, 100, 25, 150),
                1.7 * std::pow(12, alpha) * std::pow(100, beta) * 5 * std::pow(150, 1.5) / 1000, tol);
    EXPECT_NEAR(V0_Rk_c(ConcreteState::NonCracked, 12, 100, 25, 150) /
                    V0_Rk_c(ConcreteState::Cracked, 12, 100, 25, 150),
                2.4 / 1.7, tol);
}

TEST(ConcreteEdge, InfluenceLengthAtMost8dForEveryProduct) {
    // d 12, c 100, cracked C20/25, one edge, no lateral edge, member 200, 10 kN square to the edge.
    // l_f = min(h_ef, 96): at l_f 96, alpha = 0.1 (96 / 100)^0.5 = 0.097980,
    // beta = 0.1 (12 / 100)^0.2 = 0.065439, V0 = 1.7 x 12^alpha x 96^beta x 5 x 1000 / 1000 = 14.62;
    // h_ef 90 < 96 is not limited: 14.44. Uncapped, h_ef 100 would give 14.73 and h_ef 110 15.00.
    const struct {
        double h_ef, l_f, V0;
    } cases[] = {{90, 90, 14.44}, {96, 96, 14.62}, {100, 96, 14.62}, {110, 96, 14.62}};
    for (const auto& k : cases) {
        EXPECT_NEAR(l_f(k.h_ef, 12), k.l_f, tol) << k.h_ef;
        EdgeGroupInput in;
        in.state = ConcreteState::Cracked;
        in.d = 12;
        in.h_ef = k.h_ef;
        in.h = 200;
        in.f_ck_cube = 25;
        in.gamma_Mc_V = 1.5;
        in.edges[0] = {100, 0, 0, 0, 1, 10, 0, 10, 0};
        const auto result = concreteEdge(in);
        ASSERT_TRUE(result.ok());
        ASSERT_TRUE(result->governing);
        EXPECT_NEAR(result->governing->V0_Rk_c, k.V0, tol) << k.h_ef;
    }
    EXPECT_NEAR(r2(V0_Rk_c(ConcreteState::Cracked, 12, 100, 25, 100)), 14.73, tol); // the uncapped value
}

EdgeGroupInput twoEdges() {
    EdgeGroupInput in;
    in.state = ConcreteState::Cracked;
    in.reinforcement = EdgeReinforcement::StraightBars;
    in.d = 12;
    in.h_ef = 100;
    in.h = 200;
    in.f_ck_cube = 25;
    in.gamma_Mc_V = 1.5;
    in.edges[0] = {100, 0, 80, 0, 1, 4, 3, 5, 20}; // edge 1: c 100, one lateral edge of 80
    in.edges[2] = {150, 0, 80, 0, 1, 0, 0, 0, 0};  // edge 3: no shear towards it
    return in;
}

TEST(ConcreteEdge, GoverningEdgeAgainstTheHandChain) {
    const auto result = concreteEdge(twoEdges());
    ASSERT_TRUE(result.ok());
    ASSERT_TRUE(result->governing);
    const EdgeValues& v = *result->governing;
    EXPECT_EQ(v.edge, 1);

    const double c = 100, h = 200;
    const double V0 =
        14.62; // l_f = min(100, 8 x 12) = 96, worked out in InfluenceLengthAtMost8dForEveryProduct
    const double ratio = shownAreaQuotient(std::min(h, 1.5 * c) * (150 + 80), 4.5 * c * c);
    const double ps = r2(0.7 + 0.3 * 80 / 150);
    const double ph = r2(std::max(std::sqrt(1.5 * c / h), 1.0));
    const double angle = std::atan(3.0 / 4);
    const double pec = r2(1 / (1 + 2 * std::abs(20 * std::cos(angle)) / (3 * c)));
    const double pa = r2(std::sqrt(1 / (std::pow(std::cos(angle), 2) + std::pow(std::sin(angle) / 2.5, 2))));
    const double VRk = r2(V0 * ratio * ps * ph * pec * 1.2 * pa);
    EXPECT_NEAR(v.psi_h_V, 1.0, tol);
    EXPECT_NEAR(v.psi_re_V, 1.2, tol);
    EXPECT_NEAR(v.V_Rk_c, VRk, tol);
    // 14.62 x (345.00 / 450.00 = 0.7667, shown 0.77) x 0.86 x 0.90 x 1.2 x 1.20; 12.55 with 0.77
    EXPECT_NEAR(VRk, 12.49, tol);
    EXPECT_NEAR(v.areaRatio, 345.0 / 450.0, tol);
    EXPECT_NEAR(v.V_Rd_c, 8.33, tol);
    EXPECT_NEAR(v.utilisation, 5 / 8.33, tol);
}

// The area ratio enters V_Rk,c as the quotient of the two shown areas, whatever its size; its
// box shows two decimals. One 12 mm rod, non-cracked, one edge with the shear towards it and two
// lateral edges, worked by hand (TR 029 5.2.3.4, l_f = min(h_ef, 8 d) = 96):
//  - C30/37, h_ef 100, h 800, c 500, laterals 79: V0 = 225.98; 1185.00 / 11250.00 = 0.105333
//    (shown 0.11, which would give 18.15 and 12.10); psi_s,V = 0.7 + 0.3 x 79 / 750 = 0.73,
//    psi_h,V = 1: 17.38, / 1.5 = 11.59; V 12.10 gives 1.044, red (the printed method: 11.61, 1.042);
//  - C20/25, h_ef 110, h 305, c 1380, laterals 60: V0 = 783.80; 366.00 / 85698.00 = 0.0042708
//    (shown 0.00); psi_s,V = 0.7 + 0.3 x 60 / 2070 = 0.71, psi_h,V = (2070 / 305)^0.5 = 2.61:
//    6.20, / 1.5 = 4.13; V 2.30 gives 0.5569, green.
TEST(ConcreteEdge, AreaRatioIsTheQuotientOfTheShownAreas) {
    const struct {
        double fck, hef, h, c, lateral, V;
        double V0, A, A0, psi_s, psi_h, V_Rk, V_Rd;
        const char* ratio;
        RatioColour colour;
    } cases[] = {
        {37, 100, 800, 500, 79, 12.10, 225.98, 1185.00, 11250.00, 0.73, 1.00, 17.38, 11.59, "1,04",
         RatioColour::Red},
        {25, 110, 305, 1380, 60, 2.30, 783.80, 366.00, 85698.00, 0.71, 2.61, 6.20, 4.13, "0,56",
         RatioColour::Green},
    };
    for (const auto& k : cases) {
        EdgeGroupInput in;
        in.state = ConcreteState::NonCracked;
        in.d = 12;
        in.h_ef = k.hef;
        in.h = k.h;
        in.f_ck_cube = k.fck;
        in.gamma_Mc_V = 1.5;
        in.edges[2] = {k.c, k.lateral, k.lateral, 0, 1, k.V, 0, k.V, 0};
        const auto result = concreteEdge(in);
        ASSERT_TRUE(result.ok());
        ASSERT_TRUE(result->governing);
        const EdgeValues& v = *result->governing;
        EXPECT_NEAR(v.V0_Rk_c, k.V0, tol) << k.c;
        EXPECT_NEAR(v.A_c_V, k.A, tol) << k.c;
        EXPECT_NEAR(v.A0_c_V, k.A0, tol) << k.c;
        EXPECT_NEAR(v.areaRatio, k.A / k.A0, tol) << k.c;
        EXPECT_NEAR(v.psi_s_V, k.psi_s, tol) << k.c;
        EXPECT_NEAR(v.psi_h_V, k.psi_h, tol) << k.c;
        EXPECT_NEAR(v.V_Rk_c, k.V_Rk, tol) << k.c;
        EXPECT_NEAR(v.V_Rd_c, k.V_Rd, tol) << k.c;
        const ResultRow row = resultRow(v.V, v.V_Rd_c, "V_Rd,c");
        EXPECT_EQ(shownRatioText(*row.ratio, tenacor::services::RegionalFormat::italian()), k.ratio);
        EXPECT_EQ(colourOf(row), k.colour) << k.c;
    }
}

TEST(ConcreteEdge, EqualUtilisationShowsTheLaterEdge) {
    EdgeGroupInput in = twoEdges();
    in.edges[2] = in.edges[0];
    const auto result = concreteEdge(in);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->governing->edge, 3);
}

TEST(ConcreteEdge, NoEdgeOrNoShearTowardsOneIsAWaiverAMissingFactorAnError) {
    EdgeGroupInput in = twoEdges();
    in.edges[0].V = 0;
    auto result = concreteEdge(in);
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result->governing);
    EXPECT_EQ(result->waiver, EdgeResult::Waiver::NoShearTowardsEdge);

    in = twoEdges();
    for (auto& e : in.edges)
        e.c = 0;
    result = concreteEdge(in);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->waiver, EdgeResult::Waiver::NoEdge);
    EXPECT_EQ(edgeWaiverReason(result->waiver, false, false), "No edge is given");

    in = twoEdges();
    in.gamma_Mc_V.reset();
    EXPECT_EQ(concreteEdge(in).error().kind.quantity, "gamma_Mc,V");
}

TEST(ConcreteEdge, OmittedOnlyForTwoOrThreeAnchorsFarFromEveryEdge) {
    const struct {
        int n;
        std::array<double, 4> c;
        double h_ef, d;
        bool waived;
    } cases[] = {
        {2, {950, 0, 0, 900}, 80, 12, true},  // 10 h_ef = 800, 60 d = 720
        {2, {950, 0, 0, 800}, 80, 12, false}, // exactly 10 h_ef
        {3, {950, 0, 0, 720}, 70, 12, false}, // exactly 60 d
        {3, {950, 0, 0, 721}, 70, 12, true},  {1, {950, 0, 0, 900}, 80, 12, false},
        {4, {950, 0, 0, 900}, 80, 12, false}, {2, {0, 0, 0, 0}, 80, 12, false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(edgeCheckWaivedFarFromEdges(k.n, k.c, k.h_ef, k.d), k.waived) << k.n << " " << k.c[3];
}

TEST(Pryout, TorsionEccentricityByLayoutWithinTheOutermostAnchor) {
    const struct {
        int n;
        std::optional<double> M_T, V1, V2;
        double s1, s2, e1, e2;
    } cases[] = {
        {2, 0.5, std::nullopt, 10, 120, 0, 0, 50},
        {2, 0.7, std::nullopt, 10, 120, 0, 0, 0}, // 70 beyond s1 / 2
        {2, 0.5, 10, std::nullopt, 120, 0, 0, 0}, // not for this layout
        {2, 0.5, 10, 10, 120, 0, 0, 0},
        {4, 0.25, 3, 4, 100, 100, 30, 40},
        {4, 0.25, -3, 4, 100, 100, 30, 40},
        {8, 0.4, 5, std::nullopt, 100, 100, 80, 0},
        {4, 0.4, 5, std::nullopt, 100, 100, 0, 0}, // 80 beyond s2 / 2
        {1, 0.5, 10, 10, 0, 0, 0, 0},
        {4, std::nullopt, 3, 4, 100, 100, 0, 0},
    };
    for (const auto& k : cases) {
        const auto ecc = torsionEccentricity(k.n, k.M_T, k.V1, k.V2, k.s1, k.s2);
        EXPECT_NEAR(ecc.e1, k.e1, tol) << k.n;
        EXPECT_NEAR(ecc.e2, k.e2, tol) << k.n;
    }
}

PryoutInput fourAnchors() {
    PryoutInput in;
    in.N0_Rk_c = 36;
    in.A0_c_N = 900;
    in.s_cr_N = 300;
    in.A_V_N_c = 90000;
    PryoutInput::Bond bond;
    bond.N0_Rk_p = 20;
    bond.A0_p_N = 307.20; // 175.27² / 100
    bond.s_cr_Np = 175.27;
    bond.A_V_N_p = 30720;
    bond.state = ConcreteState::NonCracked;
    bond.tau_Rk = 4;
    bond.d = 12;
    bond.h_ef = 110;
    bond.f_ck_cube = 37;
    bond.psi_c = 1;
    in.bond = bond;
    in.n = 4;
    in.s1 = in.s2 = 100;
    in.k = 2;
    in.gamma_Mcp = 1.5;
    return in;
}

TEST(Pryout, LowerOfBondAndConeOfTheWholeGroup) {
    const auto v = pryoutOfGroup(fourAnchors());
    ASSERT_TRUE(v.ok());
    // psi0 = 2 - (2 - 1) 0.2351^1.5 = 1.89; psi_g = 1.89 - (100 / 175.27)^0.5 0.89 = 1.22
    EXPECT_NEAR(v->psi0_g_Np, 1.89, tol);
    EXPECT_NEAR(v->psi_g_Np, 1.22, tol);
    EXPECT_TRUE(v->bondGoverns);
    EXPECT_NEAR(v->N_Rk, 24.40, tol);
    EXPECT_NEAR(v->V_Rk_cp, 48.80, tol);
    EXPECT_NEAR(v->V_Rd_cp, r2(48.80 / 1.5), tol);

    PryoutInput in = fourAnchors();
    in.eccentricity = {30, 40};
    const auto withTorsion = pryoutOfGroup(in);
    const double cone = 36 * 1.0 * r2(r2(1 / (1 + 60.0 / 300)) * r2(1 / (1 + 80.0 / 300)));
    EXPECT_NEAR(withTorsion->N_Rk_c, cone, tol);

    in.bond.reset(); // the product verified by Annex C: the cone alone
    const auto coneOnly = pryoutOfGroup(in);
    EXPECT_FALSE(coneOnly->bondGoverns);
    EXPECT_NEAR(coneOnly->N_Rk, r2(cone), tol);
    EXPECT_NEAR(coneOnly->V_Rk_cp, r2(2 * r2(cone)), tol);

    in.k.reset();
    EXPECT_EQ(pryoutOfGroup(in).error().kind.quantity, "k");
}

// A characteristic distance counts by its size, as in the cone and in the anchor-by-anchor
// pry-out: a sign in the certification box changes nothing, a zero is an error.
TEST(Pryout, CharacteristicDistancesCountByTheirSize) {
    // e = 30, 40 mm: cone psi_ec = 0.83 0.79 = 0.66, N_Rk,c = 36 0.66 = 23.76; bond psi_ec =
    // r2(1 / (1 + 60 / 175.27)) r2(1 / (1 + 80 / 175.27)) = 0.74 0.69 = 0.51, psi_g = 1.22,
    // N_Rk,p = 20 0.51 1.22 = 12.44 governs, V_Rk,cp = 2 12.44 = 24.88.
    const struct { double s_cr_N, s_cr_Np; } signs[] = {{300, 175.27}, {-300, -175.27}, {-300, 175.27}};
    for (const auto& k : signs) {
        PryoutInput in = fourAnchors();
        in.eccentricity = {30, 40};
        in.s_cr_N = k.s_cr_N;
        in.bond->s_cr_Np = k.s_cr_Np;
        const auto v = pryoutOfGroup(in);
        ASSERT_TRUE(v.ok()) << k.s_cr_N << " " << k.s_cr_Np;
        EXPECT_NEAR(v->N_Rk_c, 23.76, tol);
        EXPECT_NEAR(v->psi_g_Np, 1.22, tol);
        EXPECT_NEAR(v->N_Rk, 12.44, tol);
        EXPECT_NEAR(v->V_Rk_cp, 24.88, tol);
    }
    PryoutInput zero = fourAnchors();
    zero.s_cr_N = 0;
    EXPECT_EQ(pryoutOfGroup(zero).error().kind.quantity, "s_cr,N");
    EXPECT_EQ(pryoutOfGroup(zero).error().kind.kind, CheckError::Kind::NotPositive);
}

// The seismic bond strength of the pry-out, tau_Rk,seis = alpha_N,seis tau_Rk,cr shown with two
// decimals, and N0_Rk,p = pi d h_ef tau_Rk,seis / 1000 from the shown value. Certified values: RX 720
// rods M12 and M16 7,5 and 6,5 N/mm² (24/40, dry) with alpha_N,seis 0,68 of category C1, M24 5,5 with
// 0,69; the 12 mm bar 7,5 with 0,68; the seismic epoxy M16 tau_Rk,C2 2,9 with 1 under C2.
TEST(Pryout, SeismicBondStrengthOfBothCategories) {
    const struct {
        const char* what;
        double tau_Rk_cr, alpha, d, h_ef, tau_Rk_seis, N0_Rk_p;
    } cases[] = {
        {"RX 720 M16, C1", 6.5, 0.68, 16, 125, 4.42, 27.77},    // 4,42: 6.283,19 x 4,42 = 27.771,7
        {"RX 720 M12, C1", 7.5, 0.68, 12, 100, 5.10, 19.23},    // 3.769,91 x 5,10 = 19.226,5
        {"RX 720 M24, C1", 5.5, 0.69, 24, 200, 3.80, 57.30},    // 3,795 rounds up; 15.079,6 x 3,80
        {"RX 720 bar 12, C1", 7.5, 0.68, 12, 120, 5.10, 23.07}, // 4.523,89 x 5,10 = 23.071,8
        {"Quake M16, C2", 2.9, 1, 16, 125, 2.90, 18.22},        // 6.283,19 x 2,90 = 18.221,2
    };
    for (const auto& k : cases) {
        const auto b = seismicBond(k.tau_Rk_cr, k.alpha, k.d, k.h_ef);
        ASSERT_TRUE(b.ok()) << k.what;
        EXPECT_NEAR(b->tau_Rk_seis, k.tau_Rk_seis, tol) << k.what;
        EXPECT_NEAR(b->N0_Rk_p, k.N0_Rk_p, tol) << k.what;
    }
    // Without the bond strength or the category's factor the seismic pry-out cannot be computed.
    EXPECT_EQ(seismicBond(std::nullopt, 0.68, 16, 125).error().kind.quantity, "tau_Rk,cr");
    EXPECT_EQ(seismicBond(6.5, std::nullopt, 16, 125).error().kind.quantity, "alpha_N,seis");
    EXPECT_EQ(seismicBond(6.5, 0, 16, 125).error().kind.kind, CheckError::Kind::NotPositive);
}

// Four RX 720 M16 rods, s1 = s2 = 150, h_ef 125, cracked C20/25, no edge, 24/40 dry: s_cr,N =
// s_cr,Np = 3 h_ef = 375 (20 x 16 x (14 / 7,5)^0,5 = 437,20 is larger), A = (375 + 150)² = 2.756,25
// cm² over 375² = 1.406,25: 1,96; psi_s, psi_re, psi_ec, psi_c 1. N0_Rk,c = 7,2 x 25^0,5 x 125^1,5 =
// 50,31, N0_Rk,p = pi x 16 x 125 x 6,5 = 40,84. psi0 = 2 - (6,5 / (2,3 x (125 x 25)^0,5 / 16))^1,5
// = 2 - 0,808873^1,5 = 1,27, psi_g = 1,27 - (150 / 375)^0,5 x 0,27 = 1,10.
PryoutInput fourM16() {
    PryoutInput in;
    in.N0_Rk_c = 50.31;
    in.A0_c_N = 1406.25;
    in.s_cr_N = 375;
    in.A_V_N_c = 275625;
    PryoutInput::Bond bond;
    bond.N0_Rk_p = 40.84;
    bond.A0_p_N = 1406.25;
    bond.s_cr_Np = 375;
    bond.A_V_N_p = 275625;
    bond.state = ConcreteState::Cracked;
    bond.tau_Rk = 6.5;
    bond.d = 16;
    bond.h_ef = 125;
    bond.f_ck_cube = 25;
    bond.psi_c = 1;
    in.bond = bond;
    in.n = 4;
    in.s1 = in.s2 = 150;
    in.k = 2;
    in.gamma_Mcp = 1.5;
    return in;
}

// The seismic pry-out takes N0_Rk,p of tau_Rk,seis with every other factor of the static bond term,
// psi_g,Np from tau_Rk,cr included, and the lower of its bond and cone terms.
TEST(Pryout, SeismicBondTermWithTheFactorsOfTheStaticOne) {
    const SeismicBond c1{4.42, 27.77};
    const struct {
        const char* what;
        double N0_Rk_c;
        double staticNRk, seismicNRk, seismicVRd;
        bool staticBond, seismicBond;
    } cases[] = {
        // bond 40,84 x 1,96 x 1,10 = 88,05 below the cone 50,31 x 1,96 = 98,61; with the seismic
        // bond 27,77 x 1,96 x 1,10 = 59,87, 2 x 59,87 = 119,74, / 1,5 = 79,83 (psi_g from 4,42
        // would be 1,22 and give 66,40)
        {"bond governs both", 50.31, 88.05, 59.87, 79.83, true, true},
        // cone 35,71 x 1,96 = 69,99 below the static bond 88,05, above the seismic one 59,87
        {"the seismic bond takes over from the cone", 35.71, 69.99, 59.87, 79.83, false, true},
        // cone 25,00 x 1,96 = 49,00 below both: 2 x 49,00 / 1,5 = 65,33
        {"the cone governs both", 25, 49.00, 49.00, 65.33, false, false},
    };
    for (const auto& k : cases) {
        PryoutInput in = fourM16();
        in.N0_Rk_c = k.N0_Rk_c;
        const auto ordinary = pryoutOfGroup(in);
        const auto seismic = seismicPryoutOfGroup(in, c1);
        ASSERT_TRUE(ordinary.ok() && seismic.ok()) << k.what;
        EXPECT_NEAR(ordinary->N_Rk, k.staticNRk, tol) << k.what;
        EXPECT_EQ(ordinary->bondGoverns, k.staticBond) << k.what;
        EXPECT_NEAR(seismic->N_Rk, k.seismicNRk, tol) << k.what;
        EXPECT_EQ(seismic->bondGoverns, k.seismicBond) << k.what;
        EXPECT_NEAR(seismic->V_Rd_cp, k.seismicVRd, tol) << k.what;
        EXPECT_NEAR(seismic->psi_g_Np, k.seismicBond ? 1.10 : 1, tol) << k.what;
    }
    // Under C2 the run's bond strength is tau_Rk,C2 and alpha_N,seis 1: the seismic pry-out is the
    // static one. Seismic epoxy M16, tau_Rk,C2 2,9: N0_Rk,p = 18,22, psi0 = 2 - (2,9 / 8,035869)^1,5
    // = 1,78, psi_g = 1,78 - 0,632456 x 0,78 = 1,29, N_Rk,p = 18,22 x 1,96 x 1,29 = 46,07.
    PryoutInput in = fourM16();
    in.bond->N0_Rk_p = 18.22;
    in.bond->tau_Rk = 2.9;
    const auto c2 = seismicBond(2.9, 1, 16, 125);
    ASSERT_TRUE(c2.ok());
    const auto ordinary = pryoutOfGroup(in);
    const auto seismic = seismicPryoutOfGroup(in, c2.value());
    EXPECT_NEAR(ordinary->N_Rk, 46.07, tol);
    EXPECT_NEAR(seismic->N_Rk, 46.07, tol);
    EXPECT_NEAR(seismic->psi_g_Np, 1.29, tol);
}

} // namespace
