// Section of the joint at the serviceability state: the state rules, the neutral-axis solver and an
// independent equilibrium of every cracked state.
#include "rebar/calculation/neutral_axis.h"
#include "rebar/calculation/section_stresses.h"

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
// alone: axial force (kN) and moment about the centroid y_G (kN·mm, positive with the top in tension).
struct Resultant {
    double N, M;
};
Resultant internalResultant(const BarSection& s, const SectionStresses& state, double y_G) {
    const bool bottomCompressed = state.rule == StressRule::CB || state.rule == StressRule::PB;
    const double C = state.sigma_c * s.b * state.x / 2;
    const double y_C = bottomCompressed ? state.x / 3 : s.h - state.x / 3;
    const double T_s = state.sigma_s * s.A_s, T_i = state.sigma_i * s.A_i;
    return {C + T_s + T_i, C * (y_C - y_G) + T_s * (s.h - s.c_s - y_G) + T_i * (s.c_i - y_G)};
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
        {A, A, 100, 0, StressRule::TA, 50.00, 50.00, 0},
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
        const double y_G = homogenisedSection(s).y_G;
        const double moment =
            row.N == 0 || !(row.M == 0 || row.midHeight) ? 1000 * row.M : row.N * (s.h / 2 - y_G);
        const Resultant r = internalResultant(s, state, y_G);
        EXPECT_NEAR(r.N, row.N, 0.01 * std::max(1.0, std::fabs(row.N)));
        EXPECT_NEAR(r.M, moment, 0.005 * std::fabs(moment) + 1) << row.b << " " << row.N << " " << row.M;
    }
}

TEST(SectionStresses, TensionJustOutsideTheKernWithNoCompressedZoneGoesToTheBars) {
    // Ten 20 mm bars on top and nine 12 mm bars 60 mm above the bottom: N 100 kN with M 5 kNm lies
    // 50 mm above the centroid, beyond the kern of the homogenised section but between the bars, so
    // no neutral axis lies within the section.
    BarSection s = slab(bars(10, 20), bars(9, 12));
    s.c_i = 60;
    const HomogenisedSection g = homogenisedSection(s);
    ASSERT_GE(50, g.k_i);
    const SectionStresses state = sectionStresses(s, 100, 5, false);
    ASSERT_FALSE(state.failure);
    EXPECT_EQ(state.rule, StressRule::U3);
    const double T_s = state.sigma_s * s.A_s, T_i = state.sigma_i * s.A_i;
    EXPECT_GE(T_i, 0);
    EXPECT_NEAR(T_s + T_i, 100, 1e-9);
    // The moment acts about the centroid of the homogenised section.
    EXPECT_NEAR(T_s * (s.h - s.c_s - g.y_G) + T_i * (s.c_i - g.y_G), 5000, 1e-6);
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
    // Slab 150 mm, eight 24 mm bars on top and eight 25 mm at the bottom, covers 50, N -10, M 60:
    // e = 6000 mm. The root x = 58.899 gives F_s = 811.80 kN; the midpoint of the last two Newton
    // iterates (58.921) would give 711.25 kN, a tenth too little for the anchorage lengths.
    BarSection s;
    s.b = 1000, s.h = 150, s.A_s = bars(8, 24), s.c_s = 50, s.A_i = bars(8, 25), s.c_i = 50;
    const SectionStresses state = sectionStresses(s, -10, 60, false);
    ASSERT_FALSE(state.failure);
    EXPECT_EQ(state.rule, StressRule::CB);
    EXPECT_NEAR(state.x, 58.899, 0.001);
    EXPECT_NEAR(state.sigma_s * s.A_s, 811.80, 0.01);
    EXPECT_NEAR(state.sigma_i * s.A_i, -190.72, 0.01);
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
    // A tension there is carried by the bars alone: their forces sum to N and have no moment about
    // mid-height.
    const BarSection narrow = slab(5000, 50, 100);
    const SectionStresses tension = sectionStresses(narrow, 100, 0, true);
    ASSERT_FALSE(tension.failure);
    EXPECT_EQ(tension.rule, StressRule::U3);
    const double T_s = tension.sigma_s * narrow.A_s, T_i = tension.sigma_i * narrow.A_i;
    EXPECT_NEAR(T_s + T_i, 100, 1e-9);
    EXPECT_NEAR(T_s * (narrow.h - narrow.c_s - 150) + T_i * (narrow.c_i - 150), 0, 1e-6);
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
