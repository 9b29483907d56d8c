// The concrete's strain limit holds at its extreme fibres, the vertices of the outline: the plate is
// integrated over its outline, and where the cells sample the concrete instead (the curved law) a
// corner lies up to half a cell beyond the farthest centre.
#include "base_plate_input.h"
#include "input_reader.h"
#include "material_laws.h"
#include "section_geometry.h"
#include "solver_run.h"
#include "strain_plane.h"
#include "test_folder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace solver {
namespace {

using bench::BasePlate;

// Six M12 rods of class 4.6 (84 mm2 each) on a 473 x 473 plate of C20/25 (or of `fck`), the rods
// 40 mm from the edges (s1 = 393, s2 = 196.5), N = 1.19 kN of compression and M2 = -0.14 kNm; M1
// near the resisting moment.
BasePlate sixM12(double m1, double fck = 20) {
    return bench::basePlate(6, 12, 473, 473, 393, 196.5, "classe 4.6", fck, -1.19, m1, -0.14);
}

std::string inMode(std::string text, const char* mode) {
    const std::string from = "\r\n 100 \r\n 2 \r\n";
    text.replace(text.find(from), from.size(), std::string("\r\n 100 \r\n ") + mode + " \r\n");
    return text;
}

// The largest strain of a plane at the plate's four corners.
double cornerStrain(const TrialResult& plane, double side) {
    double largest = -1.0;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}})
        largest = std::max(largest, plane.eps0 + plane.kx * x + plane.ky * y);
    return largest;
}

struct Outcome {
    RunResult result;
    std::string console;
    std::vector<double> stresses; // of "cur.out", none when it was not written
};

Outcome run(const std::string& text) {
    const test::TestFolder folder;
    folder.write("1.in", text);
    std::ostringstream console;
    RunResult result = programma_principale(folder.path(), console);
    return {std::move(result), console.str(), test::stressesOf(folder.read("cur.out"))};
}

// M1 = 34 kNm lies above the resisting moment: the plate's own plane has its corner past the limit.
// At 32 kNm the state keeps the corner within it: the plane that carries N, M1 and M2 with the
// concrete integrated over the plate, worked out apart (Newton on the plane, the stress block in
// closed form), has its corner at 0.834637 x 0.0035 (0.838316 with the concrete at the centres of
// 100 x 100 cells).
TEST(ExtremeFibre, NoStateIsWrittenWithACornerPastTheCrushingStrain) {
    const Outcome beyond = run(bench::solverInputText(sixM12(34.0)));
    EXPECT_EQ(beyond.result.status, RunStatus::noEquilibrium) << beyond.console;
    EXPECT_NE(
        beyond.console.find(" NESSUNO STATO DI EQUILIBRIO ENTRO I LIMITI DI DEFORMAZIONE DEI MATERIALI\n"),
        std::string::npos)
        << beyond.console;

    const Outcome within = run(bench::solverInputText(sixM12(32.0)));
    ASSERT_EQ(within.result.status, RunStatus::success) << within.console;
    EXPECT_NEAR(cornerStrain(within.result.search->last, 473.0) / 0.0035, 0.834637, 1e-5);
}

// The resisting moment (mode 1) is that of the ultimate state with the extreme fibre on the limit,
// carrying the load's N within the load's tolerance, 0.001 x max(1 190, 6 x 84 x 240) = 120.96 N,
// not within the search's 0.001 x the crushing force (0.001 x 11.333 x 473² = 2 535.6 N; the rods
// carry no compression and add nothing to it). The clean-up drops the small M2, so the state bends
// about axis 1: eps = 0.0035 - g y over the plate, fcd 11.333, the rods on their law in tension, all
// of them: the neutral axis lies 0.0035 / g = 30.8 mm inside the compressed edge, the nearest rods
// 40 mm. At N = 1 190 N, g = 1.137214e-4 /mm and M1 = -33.0372 kNm; the ends of the tolerance,
// 1 069.04 and 1 310.96 N, give -33.0151 and -33.0593 kNm.
TEST(ExtremeFibre, TheUltimateStatePutsTheCornerOnTheLimit) {
    const Outcome ultimate = run(inMode(bench::solverInputText(sixM12(35.0)), "1"));
    ASSERT_EQ(ultimate.result.status, RunStatus::success) << ultimate.console;
    EXPECT_NEAR(cornerStrain(ultimate.result.search->last, 473.0), 0.0035, 1e-9);
    EXPECT_NEAR(ultimate.result.search->last.axial, 1190.0, 120.96);
    EXPECT_NEAR(ultimate.result.forceTolerance, 120.96, 1e-9);
    EXPECT_LE(ultimate.result.search->m1, -33.0151e6);
    EXPECT_GE(ultimate.result.search->m1, -33.0593e6);
}

// The same plate in C25/30 (fcd = 0.85 x 25 / 1.5 = 14.167), worked out apart on the plate: about
// axis 1 alone (mode 1), eps = 0.0035 - g y carries N = 1 190 N with g = 1.336190e-4 /mm and
// M1 = -34.6050 kNm; at the ends of the tolerance, 1 069.04 and 1 310.96 N, -34.5846 and
// -34.6255 kNm. With M2 = -0.14 kNm kept (mode 2), the largest M1 that a plane carries with the
// corner within 0.0035 (the corner on it, N and M2 met) is 34.5300 kNm (34.5018 kNm with the
// concrete at the centres of 100 x 100 cells): 34.51 kNm is carried, 34.54 kNm by no state.
TEST(ExtremeFibre, ThePlateInC25ResistsWithTheLoadsAxialForce) {
    const Outcome ultimate = run(inMode(bench::solverInputText(sixM12(35.0, 25)), "1"));
    ASSERT_EQ(ultimate.result.status, RunStatus::success) << ultimate.console;
    EXPECT_NEAR(cornerStrain(ultimate.result.search->last, 473.0), 0.0035, 1e-9);
    EXPECT_NEAR(ultimate.result.search->last.axial, 1190.0, 120.96);
    EXPECT_LE(ultimate.result.search->m1, -34.5846e6);
    EXPECT_GE(ultimate.result.search->m1, -34.6255e6);

    const Outcome carried = run(bench::solverInputText(sixM12(34.51, 25)));
    ASSERT_EQ(carried.result.status, RunStatus::success) << carried.console;
    EXPECT_LE(cornerStrain(carried.result.search->last, 473.0), 0.0035 * (1.0 + 1e-9));

    const Outcome beyond = run(bench::solverInputText(sixM12(34.54, 25)));
    EXPECT_EQ(beyond.result.status, RunStatus::noEquilibrium) << beyond.console;
}

// A plane whose corner lies past 0.0035 has the concrete about the corner past it: over the outline
// the corner is a fibre of the concrete, one that stiffens past its limit. Not so for a concrete
// that carries nothing (f_cd 0), nor where the cells sample the concrete (the curved law 8): a
// 300 x 300 outline of 100 x 100 cells of 3 mm has its top row of centres at y = 298.5, half a cell
// below the edge, so a plane that puts that row on the limit leaves the cells within it.
TEST(ExtremeFibre, ACornerPastTheLimitIsPastIt) {
    struct Case {
        std::array<double, 7> concrete;
        bool overOutline;
        bool fibresWithin;
    };
    // eps = k (y - 250): 0.0035 at y = 298.5, 0.0036082 at the top edge.
    const double k = 0.0035 / 48.5;
    for (const Case& c : {Case{{6.0, 0.002, 17.0, 0.0035, 0.0, 0.0, 0.0}, true, false},
                          Case{{6.0, 0.002, 0.0, 0.0035, 0.0, 0.0, 0.0}, true, true},
                          Case{{8.0, 0.002, 30.0, 0.0035, 30000.0, 0.0, 0.0}, false, true}}) {
        InputModel model;
        model.polygon = {{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}};
        model.tabella_materiali.concrete().entries = c.concrete;
        model.tabella_materiali.steel().entries = {3.0, 0.0032, 200000.0, 0.08, 2083.33333333333, 0.0, 0.0};
        model.steelPoints = {{75, 75, 157}, {225, 75, 157}};
        model.gridDivisions = 100;
        const UltimateValues ultimate = ultimateValuesOf(model.tabella_materiali);
        const SectionGeometry geometry = buildGeometry(model, ultimate);
        FibreSection section(model, geometry, ultimate);
        SCOPED_TRACE("law " + std::to_string(c.concrete[0]) + " fcd " + std::to_string(c.concrete[2]));
        EXPECT_EQ(section.concreteOverOutline(), c.overOutline);
        const TrialResult t = section.evaluatePlane({-250.0 * k, 0.0, k}, false);
        EXPECT_NEAR(t.maxConcreteStrain(), 50.0 * k, 1e-12);
        EXPECT_NEAR(t.maxFibreStrain(), c.overOutline ? 50.0 * k : 0.0035, 1e-12);
        EXPECT_EQ(section.fibresWithinStrainLimits(t), c.fibresWithin);
        EXPECT_FALSE(section.withinStrainLimits(t));
    }
}

// The grid's size does not touch the plate integrated over its outline: with nd = 1, a 100 x 100
// outline and one rod at (50, 10), the plate carries N = 1 N and M1 = 2.56 kNm. With the top edge at
// e and the strain falling by g per mm, C = 100 int sigma over the depth, T = 100 sigma(e - 90 g),
// C - T = 1 N and C (50 - a) + 40 T = 2 560 000 Nmm (a the depth of C's centre) give e = 0.0012908,
// g = 3.30351e-5 /mm and the rod at -0.0016824, elastic: -336.47 N/mm2.
TEST(ExtremeFibre, TheGridSizeDoesNotTouchThePlate) {
    test::SectionCase c;
    c.b = c.h = 100.0;
    c.steelLaw = {"3", "0.0032", "200000", "0.08", "2083.33333333333", "0", "0"};
    c.bars = {{50, 10, 100}};
    c.axial = 1.0;
    c.ey = 2560.0;
    c.target = 2.56e6;
    std::string text = test::sectionText(c);
    const std::string grid = "nd\r\n 100 \r\n";
    text.replace(text.find(grid), grid.size(), "nd\r\n 1 \r\n");

    const Outcome plate = run(text);
    ASSERT_EQ(plate.result.status, RunStatus::success) << plate.console;
    ASSERT_EQ(plate.stresses.size(), 1u);
    EXPECT_NEAR(plate.stresses[0], -336.47, 0.005);
    EXPECT_NEAR(cornerStrain(plate.result.search->last, 100.0), 0.0012908, 5e-8);
}

} // namespace
} // namespace solver
