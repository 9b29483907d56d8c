// Section of the joint at the serviceability state: the state rules, the neutral-axis solver and an
// independent equilibrium of every cracked state.
#include "rebar/kernel/neutral_axis.h"
#include "rebar/kernel/section_stresses.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tenacor::rebar::calculation {
namespace {

constexpr double pi = 3.14159265358979;

double bars(int n, double phi) {
    return n * phi * phi * pi / 4;
}

// The new slab of the examples: strip 1000 mm, h 300 mm, covers 40 mm.
BarSection slab(double A_s = bars(5, 12), double A_i = bars(5, 12), double b = 1000) {
    BarSection s;
    s.b = b;
    s.h = 300;
    s.A_s = A_s;
    s.c_s = 40;
    s.A_i = A_i;
    s.c_i = 40;
    return s;
}

// Resultant of the internal forces of a cracked or bending state, worked out here from the stresses
// alone: axial force (kN) and moment about the height y_ref (kN·mm, positive with the top in tension).
struct Resultant {
    double N, M;
};
Resultant internalResultant(const BarSection& s, const SectionStresses& state, double y_ref) {
    const bool bottomCompressed = state.rule == StressRule::CB || state.rule == StressRule::PB;
    const double C = state.sigma_c * s.b * state.x / 2;
    const double y_C = bottomCompressed ? state.x / 3 : s.h - state.x / 3;
    const double T_s = state.sigma_s * s.A_s, T_i = state.sigma_i * s.A_i;
    return {C + T_s + T_i, C * (y_C - y_ref) + T_s * (s.h - s.c_s - y_ref) + T_i * (s.c_i - y_ref)};
}

TEST(HomogenisedSection, SymmetricSlab) {
    const HomogenisedSection g = homogenisedSection(slab());
    EXPECT_NEAR(g.A_id, 316964.60, 0.01);
    EXPECT_DOUBLE_EQ(g.y_G, 150);
    EXPECT_NEAR(g.J / 1e9, 2.45527, 1e-5);
    EXPECT_NEAR(g.k_i, 51.641, 1e-3);
    EXPECT_NEAR(g.k_s, 51.641, 1e-3);
}

TEST(SectionStresses, RulesByTheSignsOfTheActions) {
    struct Row {
        double A_s, A_i, N, M;
        StressRule rule;
        double F_s, F_i; // kN, sigma times area
        double z;        // mm, 0 where the rule gives none
    };
    const double A = bars(5, 12);
    const Row rows[] = {
        {A, A, 0, 50, StressRule::PB, 208.76, -16.78, 239.51},
        {A, A, 0, -50, StressRule::PT, -16.78, 208.76, 239.51},
        {A, A, 100, 0, StressRule::U3, 50.00, 50.00, 220},
        {A, A, -100, 0, StressRule::U0, -2.68, -2.68, 0},
        {bars(5, 20), bars(2, 8), -100, 0, StressRule::U1, -6.54, 0, 0},
        {A, A, -100, 50, StressRule::CB, 159.17, -24.29, 235.37},
        {A, A, 100, 50, StressRule::CB, 260.18, 0, 0},
        {A, A, -1000, 5, StressRule::U2, -24.86, -28.66, 220},
        {A, A, -100, -50, StressRule::CT, -24.29, 159.17, 235.37},
    };
    for (const Row& row : rows) {
        const BarSection s = slab(row.A_s, row.A_i);
        const SectionStresses state = sectionStresses(s, row.N, row.M, false);
        ASSERT_FALSE(state.failure) << row.N << " " << row.M;
        EXPECT_EQ(state.rule, row.rule) << row.N << " " << row.M;
        EXPECT_NEAR(state.sigma_s * s.A_s, row.F_s, 0.006) << row.N << " " << row.M;
        if (row.F_i != 0) {
            EXPECT_NEAR(state.sigma_i * s.A_i, row.F_i, 0.006) << row.N << " " << row.M;
        }
        if (row.z != 0) {
            ASSERT_TRUE(state.z);
            EXPECT_NEAR(*state.z, row.z, 0.006);
        }
    }
}

TEST(SectionStresses, EveryCrackedStateHoldsTheActions) {
    struct Row {
        double b, A_s, A_i, N, M;
        bool midHeight;
    };
    const double A = bars(5, 12);
    const Row rows[] = {
        {1000, A, A, 0, 50, false},
        {1000, A, A, 0, -50, false},
        {1000, A, A, -100, 50, false},
        {1000, A, A, -100, -50, false},
        {1000, A, A, 100, 50, false},
        {1000, A, A, 100, -50, false},
        {1000, bars(5, 20), A, 0, 80, false},
        // Axial force at mid-height outside the kern of a narrow section with heavy top bars.
        {100, 5000, 50, -100, 0, false},
        {100, 50, 5000, -100, 0, false},
        {100, 5000, 50, -100, 30, true},
    };
    for (const Row& row : rows) {
        const BarSection s = slab(row.A_s, row.A_i, row.b);
        const SectionStresses state = sectionStresses(s, row.N, row.M, row.midHeight);
        ASSERT_FALSE(state.failure) << row.b << " " << row.N << " " << row.M;
        ASSERT_TRUE(state.rule == StressRule::CB || state.rule == StressRule::CT ||
                    state.rule == StressRule::PB || state.rule == StressRule::PT)
            << static_cast<int>(state.rule);
        EXPECT_GT(state.x, 0);
        EXPECT_LT(state.x, s.h);
        // N acts at mid-height and M about it; members in compression drop M.
        const double moment = row.midHeight ? 0 : 1000 * row.M;
        const Resultant r = internalResultant(s, state, s.h / 2);
        EXPECT_NEAR(r.N, row.N, 0.01 * std::max(1.0, std::fabs(row.N)));
        EXPECT_NEAR(r.M, moment, 0.005 * std::fabs(moment) + 1) << row.b << " " << row.N << " " << row.M;
    }
}

TEST(SectionStresses, TensionBetweenTheBarsGoesToTheBarsByStatics) {
    // Ten 20 mm bars on top (axis 260) and nine 12 mm bars 60 mm above the bottom: N 100 kN at
    // mid-height with M 5 kNm about it acts 50 mm above mid-height, at 200, between the bars. By
    // statics T_s = 100 x (200 - 60) / 200 = 70 and T_i = 30; the plane through the bar stresses
    // 70 / 3141.59 and 30 / 1017.88 kN/mm² stays in tension at both edges, so no concrete is
    // compressed.
    BarSection s = slab(bars(10, 20), bars(9, 12));
    s.c_i = 60;
    const SectionStresses state = sectionStresses(s, 100, 5, false);
    ASSERT_FALSE(state.failure);
    EXPECT_EQ(state.rule, StressRule::U3);
    EXPECT_NEAR(state.sigma_s * s.A_s, 70, 1e-9);
    EXPECT_NEAR(state.sigma_i * s.A_i, 30, 1e-9);
}

TEST(SectionStresses, TensionSharedByStaticsIsContinuousAsTheMomentVanishesAndAsTheEdgeCompresses) {
    // h 300, ten 16 mm bars a metre at 252 and 108 above the bottom (covers 40 and 100), N 500 kN at
    // mid-height: by statics the bottom layer takes 500 x (252 - 150) / 144 = 354.17 and the top
    // 500 x 42 / 144 = 145.83, where half of N each would leave the bottom 29 % short; with M the
    // top takes (500 x 42 + 1000 M) / 144: at M 0.01 145.90 and 354.10, at M 20 284.72 and 215.28.
    // The plane through the bar stresses reaches zero at the bottom edge when T_i / T_s = 108 / 252,
    // T_s = 350 and T_i = 150, at M = (350 x 144 - 21000) / 1000 = 29.4: the cracked state with its
    // neutral axis at that edge. Beyond it the bottom edge is compressed, worked from the equilibrium
    // of the strain plane (concrete without tension, n = 15): at M 29.41 350.07 and 149.93 with
    // 0.0004 kN on the concrete, at M 30 353.64 and 147.07 with 0.71 kN.
    BarSection s = slab(bars(10, 16), bars(10, 16));
    s.c_s = 48, s.c_i = 108;
    struct Row {
        double M, T_s, T_i;
        StressRule rule;
    };
    const Row rows[] = {
        {0, 145.83, 354.17, StressRule::U3},     {0.01, 145.90, 354.10, StressRule::U3},
        {20, 284.72, 215.28, StressRule::U3},    {29.39, 349.93, 150.07, StressRule::U3},
        {29.41, 350.07, 149.93, StressRule::CB}, {30, 353.64, 147.07, StressRule::CB},
    };
    for (const Row& row : rows) {
        const SectionStresses state = sectionStresses(s, 500, row.M, false);
        ASSERT_FALSE(state.failure) << row.M;
        EXPECT_EQ(state.rule, row.rule) << row.M;
        EXPECT_NEAR(state.sigma_s * s.A_s, row.T_s, 0.006) << row.M;
        EXPECT_NEAR(state.sigma_i * s.A_i, row.T_i, 0.006) << row.M;
    }
}

TEST(SectionStresses, NewtonRunningOutOfTheSectionStillFindsTheAxis) {
    // A 150 mm slab with its two layers 30 mm apart, N -2000 kN and M 50 kNm just beyond the kern:
    // from the far bars the slope of the equation points out of the section, yet the axis lies
    // within it, near the top edge.
    BarSection s = slab(bars(9, 8), bars(9, 8));
    s.h = 150;
    s.c_s = s.c_i = 60;
    const SectionStresses state = sectionStresses(s, -2000, 50, false);
    ASSERT_FALSE(state.failure);
    EXPECT_EQ(state.rule, StressRule::CB);
    EXPECT_GT(state.x, 125);
    EXPECT_LT(state.x, 150);
    const Resultant r = internalResultant(s, state, homogenisedSection(s).y_G);
    EXPECT_NEAR(r.N, -2000, 1e-6);
    EXPECT_NEAR(r.M, 50000, 50);
}

TEST(NeutralAxis, NewtonFromTheFarBarsSettlesOnTheRootOfTheEquation) {
    // Iterates 260, 143.80, 88.03, 70.91, 69.145, 69.126: the root, not the midpoint 69.135 of the
    // last two.
    NeutralAxisProblem p{1000, 300, 350, 260, bars(5, 12), 40, bars(5, 12)};
    EXPECT_NEAR(*neutralAxisDepth(p), 69.1259, 0.0001);
    EXPECT_NEAR(neutralAxisEquation(p, *neutralAxisDepth(p)), 0, 1e-3);
    p.c = -650; // tension above the centroid
    EXPECT_NEAR(*neutralAxisDepth(p), 46.1448, 0.0001);
    // Heavy top bars, bottom edge compressed; and the same bars with the top edge compressed.
    const NeutralAxisProblem bottom{1000, 300, 150, 260, bars(5, 20), 40, bars(2, 8)};
    EXPECT_NEAR(*neutralAxisDepth(bottom), 118.9009, 0.0001);
    const NeutralAxisProblem top{1000, 300, 150, 260, bars(2, 8), 40, bars(5, 20)};
    EXPECT_NEAR(*neutralAxisDepth(top), 40.4483, 0.0001);
}

TEST(SectionStresses, AForceFarOutsideTheSectionGetsTheTieForceOfItsNeutralAxis) {
    // Slab 150 mm, eight 24 mm bars on top and eight 25 mm at the bottom, covers 50, N -10 at
    // mid-height, M 60: y_G = 74.561, so about the centroid M_G = 60 - 10 x 0.439 / 1000 = 59.9956 and
    // e = 5999.56 mm. The root x = 58.899 gives F_s = 811.74 kN; the midpoint of the last two Newton
    // iterates (58.921) would give 711.21 kN, a tenth too little for the anchorage lengths.
    BarSection s;
    s.b = 1000, s.h = 150, s.A_s = bars(8, 24), s.c_s = 50, s.A_i = bars(8, 25), s.c_i = 50;
    const SectionStresses state = sectionStresses(s, -10, 60, false);
    ASSERT_FALSE(state.failure);
    EXPECT_EQ(state.rule, StressRule::CB);
    EXPECT_NEAR(state.x, 58.899, 0.001);
    EXPECT_NEAR(state.sigma_s * s.A_s, 811.74, 0.01);
    EXPECT_NEAR(state.sigma_i * s.A_i, -190.70, 0.01);
}

TEST(NeutralAxis, AxialForceAtMidHeightBalancesOnlyWithTheLineInsideTheSection) {
    // Narrow section with heavy top bars: y_G lies above mid-height and N at mid-height lies outside
    // the kern, so the section cracks with the bottom edge compressed.
    const BarSection s = slab(5000, 50, 100);
    const HomogenisedSection g = homogenisedSection(s);
    ASSERT_GT(g.y_G - s.h / 2, g.k_s);
    const double N = -100;
    const auto stressesAt = [&](double c) {
        NeutralAxisProblem p{s.b, s.h, c, s.h - s.c_s, s.A_s, s.c_i, s.A_i};
        const double x = *neutralAxisDepth(p);
        SectionStresses state;
        state.rule = StressRule::CB;
        state.x = x;
        const double S_n = s.b * x * x / 2 + 15 * s.A_i * (x - s.c_i) - 15 * s.A_s * (s.h - s.c_s - x);
        state.sigma_c = N * x / S_n;
        state.sigma_s = 15 * state.sigma_c * (x - (s.h - s.c_s)) / x;
        state.sigma_i = 15 * state.sigma_c * (x - s.c_i) / x;
        return internalResultant(s, state, g.y_G);
    };
    const double moment = N * (s.h / 2 - g.y_G);
    // The line at h/2 beyond the compressed edge leaves the section far from equilibrium...
    EXPECT_GT(std::fabs(stressesAt(+s.h / 2).M - moment), 0.2 * std::fabs(moment));
    // ...at h/2 inside it the internal forces hold the force where it acts.
    EXPECT_NEAR(stressesAt(-s.h / 2).M, moment, 0.005 * std::fabs(moment));
    const SectionStresses state = sectionStresses(s, N, 0, false);
    ASSERT_FALSE(state.failure);
    EXPECT_NEAR(internalResultant(s, state, g.y_G).M, moment, 0.005 * std::fabs(moment));
}

TEST(NeutralAxis, NoNeutralAxisWithinTheSectionIsReported) {
    // N at mid-height inside the kern: the whole section is compressed and the equation has no root
    // between the edges; the iterate stays within the section and the solver gives nothing.
    NeutralAxisProblem p{1000, 300, -150, 260, bars(5, 20), 40, bars(2, 8)};
    EXPECT_FALSE(neutralAxisDepth(p));
    EXPECT_TRUE(neutralAxisRoots(p).empty());
    p.w = 0;
    EXPECT_FALSE(neutralAxisDepth(p));
}

TEST(SectionStresses, MembersInCompressionTakeTheAxialForceAtMidHeight) {
    const BarSection s = slab();
    const SectionStresses state = sectionStresses(s, -100, 40, true); // the moment is ignored
    EXPECT_EQ(state.rule, StressRule::U0);
    EXPECT_NEAR(state.sigma_s, -0.004733, 1e-6);
    EXPECT_EQ(sectionStresses(s, 0, 40, true).rule, StressRule::none);
    // A tension there, on a narrow section with heavy top bars: by statics each layer would take 50,
    // but the plane through 50 / 5000 and 50 / 50 kN/mm² compresses the top edge, so the section
    // cracks with the top edge compressed: T_s = 71.48, T_i = 47.59 and 19.08 kN on the concrete
    // (from the equilibrium of the strain plane, concrete without tension, n = 15).
    const BarSection narrow = slab(5000, 50, 100);
    const SectionStresses tension = sectionStresses(narrow, 100, 0, true);
    ASSERT_FALSE(tension.failure);
    EXPECT_EQ(tension.rule, StressRule::CT);
    EXPECT_NEAR(tension.sigma_s * narrow.A_s, 71.48, 0.006);
    EXPECT_NEAR(tension.sigma_i * narrow.A_i, 47.59, 0.006);
    const Resultant r = internalResultant(narrow, tension, 150);
    EXPECT_NEAR(r.N, 100, 1e-6);
    EXPECT_NEAR(r.M, 0, 0.01);
}

TEST(SectionStresses, DegenerateSectionsStopInsteadOfGivingInfinities) {
    BarSection s = slab();
    s.b = 0;
    EXPECT_EQ(sectionStresses(s, 0, 50, false).failure, StopReason::zeroInput);
    s = slab();
    s.c_s = 260; // both layers at one height: the bars alone have no second moment
    EXPECT_TRUE(sectionStresses(s, 100, 5, false).failure);
}

} // namespace
} // namespace tenacor::rebar::calculation
