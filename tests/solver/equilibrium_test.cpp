// Equilibrium of the written result: from the stresses in "cur.out" and the strain plane of the
// final state, the section's own resultants are summed again here, with the concrete law written
// out independently and integrated over the plate, and compared with the load.
#include "plate_resultants.h"
#include "solver_run.h"
#include "test_folder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace solver {
namespace {

// Bilinear steel, Es = 200000 up to f_y = 200000 e_y, then a straight line to f_u at e_u.
struct BilinearSteel {
    const char* name;
    double f_y;
    double f_u;
    double e_u;
    const char* E2; // as the file gives it: (f_u - f_y) / (e_u - e_y) [N/mm2]

    [[nodiscard]] double e_y() const { return f_y / 200000.0; }
    [[nodiscard]] double stress(double strain) const {
        const double a = std::abs(strain);
        double s = 0.0;
        if (a <= e_y()) {
            s = 200000.0 * a;
        } else if (a <= e_u) {
            s = f_y + (a - e_y()) * (f_u - f_y) / (e_u - e_y());
        }
        return strain < 0.0 ? -s : s;
    }
    [[nodiscard]] std::vector<std::string> row() const {
        return {"3", test::number_text(e_y()), "200000", test::number_text(e_u), E2, "0", "0"};
    }
};

// The rods' law of class 8.8 (640 / 800 N/mm2 at 0.08: E2 = 160 / 0.0768), and a weaker law that
// yields at 420 N/mm2 and hardens by 1370 N/mm2 to 0.08 (526.7 N/mm2), with which the cases near
// the capacity below were set.
const BilinearSteel kClass88{"Class88", 640.0, 800.0, 0.08, "2083.33333333333"};
const BilinearSteel kYieldAt420{"YieldAt420", 420.0, 420.0 + (0.08 - 0.0021) * 1370.0, 0.08, "1370"};

struct EquilibriumCase {
    const char* name;
    test::SectionCase section;
};

class Equilibrium : public ::testing::TestWithParam<std::tuple<EquilibriumCase, BilinearSteel>> {};

TEST_P(Equilibrium, ResultantsOfTheWrittenStateMatchTheLoad) {
    const BilinearSteel& law = std::get<1>(GetParam());
    test::SectionCase c = std::get<0>(GetParam()).section;
    c.steelLaw = law.row();
    const test::TestFolder folder;
    folder.write("1.in", test::sectionText(c));
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    ASSERT_EQ(result.status, RunStatus::success) << console.str();
    const TrialResult& plane = result.search->last;
    auto strain = [&](double x, double y) { return plane.eps0 + plane.kx * x + plane.ky * y; };

    // Concrete: the parabola-rectangle (e_c2 = 0.002, e_cu = 0.0035) over the plate, which starts at
    // the origin; moments about the centroid of the outline.
    const test::Resultants concrete =
        test::concreteOver({c.fcd, 0.002, 0.0035}, c.b, c.h, plane.eps0, plane.kx, plane.ky);
    double n = concrete.axial;
    double m1 = concrete.sumY - c.h / 2 * concrete.axial;
    double m2 = concrete.sumX - c.b / 2 * concrete.axial;
    const double largestConcreteStrain =
        std::max({strain(0.0, 0.0), strain(c.b, 0.0), strain(0.0, c.h), strain(c.b, c.h)});
    // Steel: the stresses as written, each the stress of its strain on the plane.
    const std::vector<double> stresses = test::stressesOf(folder.read("cur.out"));
    ASSERT_EQ(stresses.size(), c.bars.size());
    for (std::size_t k = 0; k < c.bars.size(); ++k) {
        const test::Bar& bar = c.bars[k];
        EXPECT_NEAR(stresses[k], law.stress(strain(bar.x, bar.y)), 1e-6) << "steel point " << k + 1;
        EXPECT_GE(strain(bar.x, bar.y), -0.08 * (1.0 + 1e-9)) << "steel point " << k + 1 << " past rupture";
        const double force = stresses[k] * bar.area;
        n += force;
        m1 += force * (bar.y - c.h / 2);
        m2 += force * (bar.x - c.b / 2);
    }

    // Axial force within the force tolerance |0.001 Nu+|.
    double steelArea = 0.0;
    for (const test::Bar& bar : c.bars)
        steelArea += bar.area;
    const double nuPlus = c.fcd * c.b * c.h + steelArea * law.f_u;
    EXPECT_NEAR(n, c.axial, 0.001 * nuPlus);
    // No corner of the plate past the crushing strain: a plane beyond it is past the failure of the
    // section.
    EXPECT_LE(largestConcreteStrain, 0.0035 * (1.0 + 1e-9));
    // The stepped moment lies between the target (a shortfall below the force tolerance counts as
    // reached) and 1 % above it. A load within 1/60 of axis x carries its target over to axis 2
    // with its own ratio.
    const bool nearlyAlongX = c.ey != 0.0 && std::abs(c.ex / c.ey) > 60.0;
    const bool aboutAxis2 = c.ey == 0.0 || nearlyAlongX;
    const double stepped = aboutAxis2 ? m2 : m1;
    const double target = nearlyAlongX ? c.target * c.ex / c.ey : c.target;
    EXPECT_GT(stepped * target, 0.0) << "the moment has the sign of the target";
    EXPECT_GE(std::abs(stepped), std::abs(target) - 0.001 * nuPlus);
    EXPECT_LE(std::abs(stepped), std::max(1.01 * std::abs(target), std::abs(target) + 0.001 * nuPlus));
    // Direction: the moment ratio within 500 x 0.001 of the load's.
    if (c.ex != 0.0) {
        EXPECT_NEAR(m1 / m2, c.ey / c.ex, 0.5);
    } else {
        EXPECT_NEAR(m2 / m1, 0.0, 0.5);
    }
    // The ratio tolerance alone lets the vector turn by several percent: both moments within 1 % of
    // the applied vector, the moment about the other axis in the load's own ratio (none along an axis).
    const double applied1 = c.ey == 0.0 ? 0.0 : c.target;
    const double applied2 = c.ey == 0.0 ? c.target : c.target * c.ex / c.ey;
    EXPECT_LE(std::hypot(m1 - applied1, m2 - applied2), 0.01 * std::hypot(applied1, applied2))
        << "M1 " << m1 << " M2 " << m2 << " against " << applied1 << " " << applied2 << " [Nmm]";
}

std::vector<test::Bar> bars(std::initializer_list<std::pair<double, double>> places) {
    std::vector<test::Bar> result;
    for (const auto& [x, y] : places)
        result.push_back({x, y, 157.0});
    return result;
}

test::SectionCase make(std::vector<test::Bar> steel, double axial, double ex, double ey, double target) {
    test::SectionCase c;
    c.bars = std::move(steel);
    c.axial = axial;
    c.ex = ex;
    c.ey = ey;
    c.target = target;
    return c;
}

// A plate of b x h of concrete C20 (fcd = 20 / 1.5 x 0.85) with rods of one stressed area.
test::SectionCase plate(double b, double h, double area,
                        std::initializer_list<std::pair<double, double>> places, double axial, double ex,
                        double ey, double target) {
    test::SectionCase c = make({}, axial, ex, ey, target);
    c.b = b;
    c.h = h;
    c.fcd = 20.0 / 1.5 * 0.85;
    for (const auto& [x, y] : places)
        c.bars.push_back({x, y, area});
    return c;
}

const auto kOne = bars({{150, 150}});
const auto kTwo = bars({{75, 150}, {225, 150}});
const auto kFour = bars({{50, 50}, {250, 50}, {50, 250}, {250, 250}});
const auto kSix = bars({{50, 50}, {250, 50}, {50, 150}, {250, 150}, {50, 250}, {250, 250}});
const auto kEight =
    bars({{30, 30}, {150, 30}, {270, 30}, {30, 150}, {270, 150}, {30, 270}, {150, 270}, {270, 270}});

// Compression positive; a moment takes the sign of N e along its axis.
INSTANTIATE_TEST_SUITE_P(
    Sections, Equilibrium,
    ::testing::Combine(
        ::testing::Values(
            EquilibriumCase{"OneBarUniaxial", make(kOne, 50000, 0, 0.1, 15e6)},
            EquilibriumCase{"TwoBarsUniaxialAboutAxis2", make(kTwo, 20000, 0.1, 0, 20e6)},
            EquilibriumCase{"FourBarsBiaxial", make(kFour, 20000, 0.2, -0.5, -10e6)},
            EquilibriumCase{"SixBarsBiaxial", make(kSix, 100000, 0.3, 0.2, 15e6)},
            EquilibriumCase{"EightBarsBiaxial", make(kEight, 60000, -0.25, 0.25, 25e6)},
            EquilibriumCase{"CompressionLargeEccentricity", make(kFour, 600000, 0.0, -0.1, -40e6)},
            EquilibriumCase{"TensionSmallMoment", make(kFour, -80000, 0.0, 0.05, -4e6)},
            // NSd = -20 kN, MSd1 = 0.2 kNm, MSd2 = 15 kNm as the designer writes them:
            // 0 < |M1| < |M2| / 60, so the clean-up drops ey.
            EquilibriumCase{"SmallMomentAboutAxis1", make(kFour, 20000, 0.75, -0.01, -0.2e6)},
            // Moments that the 200 curvature steps of chi_1/200 cannot reach (under
            // compression the moment climbs steeply from nil curvature), or that the
            // chord steps met on planes past the crushing of the concrete: each of these
            // ended without equilibrium before the curvature refinement.
            EquilibriumCase{"CompressionFivePercentOfCapacity", make(kFour, 20000, 0, 0.05, 1.5e6)},
            EquilibriumCase{"CompressionSmallBiaxial", make(kFour, 20000, 0.2, -0.5, -1.5e6)},
            EquilibriumCase{"OneBarSmallMoment", make(kOne, 50000, 0, 0.1, 1e6)},
            EquilibriumCase{"TwoBarsSmallMomentAboutAxis2", make(kTwo, 20000, 0.1, 0, 1e6)},
            EquilibriumCase{"EightBarsSmallBiaxial", make(kEight, 60000, -0.25, 0.25, 2e6)},
            EquilibriumCase{"TensionOneKilonewtonMetre", make(kFour, -80000, 0, 0.05, -1e6)},
            EquilibriumCase{"TensionTinyMoment", make(kFour, -80000, 0, 0.05, -0.3e6)},
            // The designer's NSd = 0 with MSd1 = 3, MSd2 = 2 kNm: N = 1 N of compression,
            // ex = M2, ey = -M1, target -M1 10^6.
            EquilibriumCase{"NilAxialForce", make(kFour, 1, 2, -3, -3e6)},
            // The designer's NSd = -12 kN (tension), MSd1 = -3, MSd2 = 5 kNm: ex = 5/12, ey = 0.25,
            // target -3 10^6, so the applied vector is (-3, -5) 10^6 Nmm. The loose direction once
            // wrote M2 = -4.11 10^6 here, the most loaded rod 10 % short of its tension.
            EquilibriumCase{"TensionFourRodsBiaxial", make(kFour, -12000, 5.0 / 12.0, 0.25, -3e6)},
            // Ended 1.5 % above the target by the curvature steps' own stopping rule.
            EquilibriumCase{"SixBarsOvershootClosed", make(kSix, 100000, 0.3, 0.2, 4e6)},
            // Near the capacity, with the moment on the target's axis taken from a loose
            // direction of the first pass (or the crushing cells on the limit dropped by
            // rounding): the curvature climbed past the ultimate one and the run stopped
            // without equilibrium. Six M12 and six M10 of class 8.8, concrete C20.
            EquilibriumCase{"SixM12EightyPercentOfCapacity",
                            plate(250, 187.5, 84,
                                  {{40, 40}, {210, 40}, {40, 93.75}, {210, 93.75}, {40, 147.5}, {210, 147.5}},
                                  27000, 0.610259259259259, -0.222111111111111, -5997000)},
            EquilibriumCase{"SixM10EightyPercentOfCapacity",
                            plate(200, 150, 59,
                                  {{40, 40}, {160, 40}, {40, 75}, {160, 75}, {40, 110}, {160, 110}}, 56000,
                                  -0.103732142857143, 0.103732142857143, 5809000)}),
        ::testing::Values(kClass88, kYieldAt420)),
    [](const ::testing::TestParamInfo<std::tuple<EquilibriumCase, BilinearSteel>>& case_info) {
        return std::string(std::get<0>(case_info.param).name) + "_" + std::get<1>(case_info.param).name;
    });

// The same load with the clean-up's target as it stood: the moment about axis 2 is stepped down
// towards the value of the small moment about axis 1, 0.2 kNm instead of 15 kNm, and ends far below
// the load when the 200 passes run out.
TEST(SmallMomentTarget, WithoutTheMendTheLargeMomentIsLost) {
    const test::SectionCase c = make(kFour, 20000, 0.75, -0.01, -0.2e6);
    const test::TestFolder folder;
    folder.write("1.in", test::sectionText(c));
    std::ostringstream console;
    RunOptions original;
    original.mendSmallMoment = false;
    const RunResult faulty = programma_principale(folder.path(), console, original);
    ASSERT_TRUE(faulty.search.has_value());
    EXPECT_LT(std::abs(faulty.search->m2), 0.25 * 15e6) << "M2 [Nmm] of the state left by the original rule";
    EXPECT_EQ(faulty.search->selectedTarget, -0.2e6);

    const RunResult mended = programma_principale(folder.path(), console);
    ASSERT_EQ(mended.status, RunStatus::success);
    EXPECT_EQ(mended.search->selectedAxis, 2);
    EXPECT_DOUBLE_EQ(mended.search->selectedTarget, 15e6);
    EXPECT_NEAR(mended.search->m2, 15e6, 0.05 * 15e6);
}

// A 300 x 500 section with two bars of 314 mm2 at y = 50 (bilinear steel: f_y = 400 at 0.002,
// hardening 2000 up to 0.05), a bar of 10 mm2 at y = 450 and a strip of 0.02 x 300 mm along the
// bottom edge that carries tension alone up to 0.008 (law 1, E = 170000: 1360 N/mm2, 8.16 kN).
// With the strip within its limit the bars at y = 50 are within 0.008 too (the strain falls towards
// the bottom), so they carry at most 628 (400 + 0.006 x 2000) = 258.7 kN; with the lever arms to the
// top edge, M <= 258.7 x 0.45 + 8.16 x 0.5 + 10 x 496 x 0.05 / 1000 = 120.7 kNm. Past its limit the
// strip breaks and the bars alone, hardening further, carry more: such a state is not a result.
test::SectionCase strippedBeam(double moment) {
    test::SectionCase c;
    c.b = 300.0;
    c.h = 500.0;
    c.fcd = 30.0;
    c.steelLaw = {"3", "0.002", "200000", "0.05", "2000", "0", "0"};
    c.bars = {{50, 50, 314}, {250, 50, 314}, {150, 450, 10}};
    c.axial = 1.0;
    c.ey = moment / 1.0 / 1000.0;
    c.target = moment;
    return c;
}

std::string withStrip(std::string text) {
    const std::string none = "FIBRA\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    const std::string strip = "FIBRA\r\n 1 \r\n 1 \r\n0.02\r\n0 0\r\n300 0\r\n1\r\n0.008\r\n170000\r\n";
    text.replace(text.find(none), none.size(), strip);
    return text;
}

TEST(Strips, NoStateIsHandedOnWithAStripPastItsLimit) {
    for (const double moment : {110e6, 125e6}) {
        SCOPED_TRACE(moment);
        const test::TestFolder folder;
        folder.write("1.in", withStrip(test::sectionText(strippedBeam(moment))));
        std::ostringstream console;
        const RunResult result = programma_principale(folder.path(), console);
        if (moment > 120.7e6) {
            EXPECT_EQ(result.status, RunStatus::noEquilibrium) << console.str();
            EXPECT_FALSE(folder.exists("cur.out"));
            continue;
        }
        ASSERT_EQ(result.status, RunStatus::success) << console.str();
        const TrialResult& plane = result.search->last;
        // The strip's strain along the bottom edge, y = 0, at both its ends.
        EXPECT_GE(std::min(plane.eps0, plane.eps0 + plane.kx * 300.0), -0.008 * (1.0 + 1e-9));
    }
}

// Plain concrete 300 x 300 of law 1 (E = 30000 up to 0.0005, a little tension down to -0.0001,
// then nothing), no bars, N = 100 kN, M1 = 14 kNm. The uncracked section carries it:
// 100000 / 90000 +- 14e6 / (300 x 300^2 / 6) = 1.111 +- 3.111, from -2.0 N/mm2 (strain -0.000067)
// to 4.222 (0.000141), both within the law. A cracked plane carries the same load with the top past
// 0.0005; since the law's tension drops to nothing, that plane says nothing about the uncracked one,
// and the run must not end as if no state existed.
TEST(FallingLaw, APlanePastALimitIsNoProofThatNoStateExists) {
    test::SectionCase c;
    c.axial = 100000.0;
    c.ey = 14e6 / 100000.0 / 1000.0;
    c.target = 14e6;
    std::string text = test::sectionText(c);
    const std::string parabola = "CLS\r\n6\r\n0.002\r\n17\r\n0.0035\r\n";
    text.replace(text.find(parabola), parabola.size(), "CLS\r\n1\r\n0.0005\r\n30000\r\n0.0\r\n");
    const test::TestFolder folder;
    folder.write("1.in", text);
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    EXPECT_NE(result.status, RunStatus::noEquilibrium) << console.str();
}

} // namespace
} // namespace solver
