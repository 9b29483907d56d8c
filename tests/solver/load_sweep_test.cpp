// Loads as the designer hands them to the solver, each result checked by an integration of the
// section written out here: on the strain plane of the state handed on, every stress of "cur.out"
// must be the rods' law at its rod's strain (nothing in compression), and the parabola-rectangle
// integrated over the plate with those stresses must carry the load of the file: N to 0.001 of the
// larger of |N| and the rods' elastic force, the moment vector to 1 %.
#include "base_plate_input.h"
#include "plate_resultants.h"
#include "solver_run.h"
#include "test_folder.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace solver {
namespace {

using bench::BasePlate;

// The rod window of the hand-off tests: four M16 rods of class 4.6 at 150 mm on a 300 x 300 plate
// of C30/37 (fcd = 30 / 1.5 x 0.85 = 17), so at (75, 75), (225, 75), (75, 225), (225, 225).
BasePlate rods4xM16(double axial, double m1, double m2) {
    return bench::basePlate(4, 16, 300, 300, 150, 150, "classe 4.6", 30, axial, m1, m2);
}

constexpr double kArea = 157.0;
constexpr std::array<std::array<double, 2>, 4> kRods{{{75, 75}, {225, 75}, {75, 225}, {225, 225}}};
constexpr test::Concrete kC30{17.0, 0.002, 0.0035};

// Class 4.6 in tension: Es = 200000 up to f_yk = 240 (e_y = 0.0012), then a straight line to f_uk =
// 400 at e_u = 0.11; nothing in compression, which the concrete under the plate takes.
double rodStress(double strain) {
    if (strain >= 0.0) return 0.0;
    const double a = -strain;
    return -(a <= 0.0012 ? 200000.0 * a : 240.0 + (a - 0.0012) * (400.0 - 240.0) / (0.11 - 0.0012));
}

// N [N], and the moment vector of the file's load about the plate's centre [Nmm]: the target on
// axis 1 with M2 in the ratio ex / ey, or the target on axis 2 when ey is 0.
struct FileLoad {
    double axial = 0.0;
    double m1 = 0.0;
    double m2 = 0.0;
};
FileLoad loadOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const double ex = std::stod(lines.at(6));
    const double ey = std::stod(lines.at(8));
    const double target = std::stod(lines.at(lines.size() - 2));
    if (ey != 0.0) return {std::stod(lines.at(4)), target, target * ex / ey};
    return {std::stod(lines.at(4)), 0.0, target};
}

struct Check {
    bool solved = false;
    std::vector<double> stresses;
    double stressMiss = 0.0; // largest |stress of cur.out - the law at the rod's strain| [N/mm2]
    double axial = 0.0;
    double m1 = 0.0;
    double m2 = 0.0;
    double largestConcreteStrain = 0.0;
    double smallestSteelStrain = 0.0;
};

Check solveAndIntegrate(const std::string& text) {
    const test::TestFolder folder;
    folder.write("1.in", text);
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    Check c;
    c.solved = result.status == RunStatus::success;
    if (!c.solved) return c;
    c.stresses = test::stressesOf(folder.read("cur.out"));
    if (c.stresses.size() != 4 || !result.search) return c;
    const TrialResult& plane = result.search->last;
    auto at = [&](double x, double y) { return plane.eps0 + plane.kx * x + plane.ky * y; };
    std::array<double, 4> strain{};
    for (std::size_t k = 0; k < 4; ++k) {
        strain[k] = at(kRods[k][0], kRods[k][1]);
        c.stressMiss = std::max(c.stressMiss, std::abs(c.stresses[k] - rodStress(strain[k])));
    }
    c.largestConcreteStrain = std::max({at(0, 0), at(300, 0), at(0, 300), at(300, 300)});
    const test::Resultants concrete = test::concreteOver(kC30, 300.0, 300.0, plane.eps0, plane.kx, plane.ky);
    c.axial = concrete.axial;
    c.m1 = concrete.sumY - 150.0 * concrete.axial;
    c.m2 = concrete.sumX - 150.0 * concrete.axial;
    c.smallestSteelStrain = *std::min_element(strain.begin(), strain.end());
    for (std::size_t k = 0; k < 4; ++k) {
        const double force = c.stresses[k] * kArea;
        c.axial += force;
        c.m1 += force * (kRods[k][1] - 150.0);
        c.m2 += force * (kRods[k][0] - 150.0);
    }
    return c;
}

// N in {-20, 0, 5, 10, 20, 40} kN (tension positive), M1 in {0.5, 1, 2, 4} kNm and M2 / M1 in
// {0 ... 1}: 240 loads of a nearly uniaxial column base and its neighbours, every one within the
// capacity of the plate, every one with a state.
TEST(LoadSweep, EveryLoadOfTheTableHasItsState) {
    const double rodsElastic = 4 * kArea * 240.0; // As f_y [N]
    int count = 0;
    for (const double axial : {-20.0, 0.0, 5.0, 10.0, 20.0, 40.0}) {
        for (const double m1 : {0.5, 1.0, 2.0, 4.0}) {
            for (const double ratio : {0.0, 0.01, 0.015, 0.02, 0.03, 0.05, 0.1, 0.2, 0.5, 1.0}) {
                const double m2 = std::round(1e6 * m1 * ratio) / 1e6;
                SCOPED_TRACE("N " + std::to_string(axial) + " M1 " + std::to_string(m1) + " M2 " +
                             std::to_string(m2));
                ++count;
                const std::string text = bench::solverInputText(rods4xM16(axial, m1, m2));
                const FileLoad load = loadOf(text);
                const Check c = solveAndIntegrate(text);
                ASSERT_TRUE(c.solved);
                ASSERT_EQ(c.stresses.size(), 4U);
                EXPECT_LT(c.stressMiss, 1e-6);
                EXPECT_NEAR(c.axial, load.axial, 0.001 * std::max(std::abs(load.axial), rodsElastic));
                EXPECT_LE(std::hypot(c.m1 - load.m1, c.m2 - load.m2), 0.01 * std::hypot(load.m1, load.m2))
                    << "M1 " << c.m1 << " M2 " << c.m2 << " against " << load.m1 << " " << load.m2;
                EXPECT_LE(c.largestConcreteStrain, 0.0035 * (1.0 + 1e-9));
                EXPECT_GE(c.smallestSteelStrain, -0.11);
            }
        }
    }
    EXPECT_EQ(count, 240);
}

// Mirror loads give mirror rod forces within 0.5 % of the largest. The files are written in the
// solver's own frame: N = -10 kN (tension), and the load mirrored about the plate's centre line
// along x turns M1 round (ey and the target change sign), which swaps the two rows of rods.
struct MirrorCase {
    const char* name;
    double side;
    double inset; // rods at inset and side - inset
    double axial; // [N], compression positive
    double m1;    // [Nmm]
    double m2;
};

void PrintTo(const MirrorCase& c, std::ostream* out) {
    *out << c.name;
}

test::SectionCase mirrorSection(const MirrorCase& c, double sign) {
    test::SectionCase s;
    s.b = s.h = c.side;
    s.steelLaw = {"3", "0.0012", "200000", "0.11", "1470.58823529412", "0", "0"}; // class 4.6
    const double far = c.side - c.inset;
    s.bars = {{c.inset, c.inset, kArea}, {far, c.inset, kArea}, {c.inset, far, kArea}, {far, far, kArea}};
    s.axial = c.axial;
    // Eccentricities in metres as the designer writes them: M / N.
    s.ey = sign * c.m1 / c.axial / 1000.0;
    s.ex = c.m2 / c.axial / 1000.0;
    s.target = sign * c.m1;
    return s;
}

class Mirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(Mirror, MirrorLoadsGiveMirrorRodForces) {
    std::array<std::vector<double>, 2> stresses;
    for (int k = 0; k < 2; ++k) {
        const test::TestFolder folder;
        folder.write("1.in", test::sectionText(mirrorSection(GetParam(), k == 0 ? 1.0 : -1.0)));
        std::ostringstream console;
        const RunResult result = programma_principale(folder.path(), console);
        ASSERT_EQ(result.status, RunStatus::success) << console.str();
        stresses[static_cast<std::size_t>(k)] = test::stressesOf(folder.read("cur.out"));
        ASSERT_EQ(stresses[static_cast<std::size_t>(k)].size(), 4U);
    }
    double largest = 0.0;
    for (const double s : stresses[0])
        largest = std::max(largest, std::abs(s));
    // Rod 1 (bottom left) mirrors rod 3 (top left), rod 2 rod 4.
    constexpr std::array<std::size_t, 4> mirrored{2, 3, 0, 1};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(stresses[1][k], stresses[0][mirrored[k]], 0.005 * largest) << "rod " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Loads, Mirror,
    ::testing::Values(MirrorCase{"NearlyUniaxial", 300, 75, -10000, -1e6, 15000},
                      MirrorCase{"Biaxial", 300, 75, -10000, -2e6, 1e6},
                      MirrorCase{"Compression", 300, 75, 20000, 3e6, 1e6},
                      // A large plate under a small load: N = 2 kN with 0.02 kNm about each axis.
                      MirrorCase{"LargePlateSmallLoad", 1000, 100, -2000, -20000, 20000}),
    [](const ::testing::TestParamInfo<MirrorCase>& c) { return std::string(c.param.name); });

// Six M16 rods of class 4.6 in three rows on a 300 x 400 plate of C30/37 (fcd = 17), N = 0 and
// M1 = 24 kNm. The rods stay below f_yk = 240, so their forces are those of the elastic section, and
// the far row, in the compressed zone, carries nothing. Worked out on its own (Newton on the plane
// with the parabola-rectangle integrated over the plate in closed form and the rods elastic in
// tension only): eps = eps0 + k (y - 200) with eps0 = -0.00040424, k = -3.91687e-6 1/mm, so the top
// rods (y = 350) at -0.00099177, 198.3532 N/mm2, 31.1415 kN; the middle rods 80.8470 N/mm2,
// 12.6930 kN; the far rods (y = 50) at +0.00018330, compressed, nothing. With the rods on law 3, the
// same in compression, the far row props the plate: eps0 = -0.00041387, k = -3.83407e-6 1/mm, the
// top rods 31.0541 kN, the middle ones 12.9956 kN, the far ones pushed with 5.0628 kN.
TEST(SixRods, ForcesOfTheElasticSection) {
    struct Case {
        const char* law;
        std::array<double, 6> expected; // from the bottom row up, left to right [kN], tension negative
    };
    for (const Case& c : {Case{"7", {0.0, 0.0, -12.6930, -12.6930, -31.1415, -31.1415}},
                          Case{"3", {5.0628, 5.0628, -12.9956, -12.9956, -31.0541, -31.0541}}}) {
        SCOPED_TRACE(std::string("steel law ") + c.law);
        const std::string text =
            bench::solverInputText(bench::basePlate(6, 16, 300, 400, 150, 150, "classe 4.6", 30, 0, 24, 0));
        const test::TestFolder folder;
        folder.write("1.in", test::withSteelLaw(text, c.law));
        std::ostringstream console;
        const RunResult result = programma_principale(folder.path(), console);
        ASSERT_EQ(result.status, RunStatus::success) << console.str();
        const std::vector<double> stresses = test::stressesOf(folder.read("cur.out"));
        ASSERT_EQ(stresses.size(), 6U);
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_NEAR(stresses[k] * kArea / 1000.0, c.expected[k], 0.0005) << "rod " << k + 1;
            EXPECT_LT(std::abs(stresses[k]), 240.0) << "rod " << k + 1 << " past f_yk";
            if (c.expected[k] == 0.0) {
                EXPECT_EQ(stresses[k], 0.0) << "rod " << k + 1;
            }
        }
    }
}

// Two M24 rods of class 8.8 at 799 mm on a slender plate 1754 x 156 (C25/30, fcd = 14.1667),
// N = 7.7 kN of tension and M2 = 1.89 kNm: the search found no state. With the concrete unloaded the
// rods would share the load as statics says, 7.7 / 2 +- 1.89 / 0.799 / 2 = 6.03 and 1.67 kN; but the
// plane through the two rods' strains still compresses the far end of the plate, which adds a
// little compression and so a little tension. The check: both rods in tension, and the plane of
// their two strains (the section is symmetric about the rods' line, so it does not tilt across it)
// with the concrete integrated over the plate carries N and M2.
TEST(SlenderPlate, TwoRodsInTensionHaveTheirState) {
    const test::TestFolder folder;
    const std::string text =
        bench::solverInputText(bench::basePlate(2, 24, 1754, 156, 799, 0, "classe 8.8", 25, 7.7, 0, 1.89));
    folder.write("1.in", text);
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    ASSERT_EQ(result.status, RunStatus::success) << console.str();
    const std::vector<double> stresses = test::stressesOf(folder.read("cur.out"));
    ASSERT_EQ(stresses.size(), 2U);
    EXPECT_LT(std::max(stresses[0], stresses[1]), 0.0) << "both rods in tension";
    // Elastic rods (below f_yk = 640): strain = stress / 200000; rods at x = 477.5 and 1276.5.
    ASSERT_LT(std::max(std::abs(stresses[0]), std::abs(stresses[1])), 640.0);
    const double e1 = stresses[0] / 200000.0;
    const double e2 = stresses[1] / 200000.0;
    const double kx = (e2 - e1) / 799.0;
    const test::Concrete concrete{25.0 / 1.5 * 0.85, 0.002, 0.0035};
    const test::Resultants plate = test::concreteOver(concrete, 1754.0, 156.0, e1 - 477.5 * kx, kx, 0.0);
    ASSERT_LE(std::max(e1 - 477.5 * kx, e1 + (1754.0 - 477.5) * kx), 0.0035);
    double axial = plate.axial;
    double m2 = plate.sumX - 877.0 * plate.axial;
    for (const auto& [stress, x] : {std::pair{stresses[0], 477.5}, {stresses[1], 1276.5}}) {
        axial += stress * 353.0;
        m2 += stress * 353.0 * (x - 877.0);
    }
    const FileLoad load = loadOf(text);
    EXPECT_NEAR(axial, load.axial, 0.001 * 7700.0 + 1.0);
    EXPECT_NEAR(m2, load.m2, 0.01 * std::abs(load.m2));
    const double t1 = -stresses[0] * 353.0 / 1000.0; // [kN]
    const double t2 = -stresses[1] * 353.0 / 1000.0;
    EXPECT_GE(t1 + t2, 7.7 * (1.0 - 0.001));
    EXPECT_LE(t1 + t2, 7.7 + 1.0) << "a little compression at the far end, no more";
}

} // namespace
} // namespace solver
