// The concrete's strain limit holds at its extreme fibres, the vertices of the outline, and not
// only at the centres of the cells that carry its stress: a corner of the plate lies up to half a
// cell beyond the farthest centre, where the strain of a steep plane is markedly larger.
#include "base_plate_input.h"
#include "direct_solve.h"
#include "input_reader.h"
#include "material_laws.h"
#include "section_geometry.h"
#include "solver_run.h"
#include "strain_plane.h"
#include "test_folder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace elaboratore {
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

// M1 = 34 kNm lies above the resisting moment: the plate's own plane (the concrete over the cells'
// areas), pinned by the six rods, has its corner past the limit. At 32 kNm the state keeps the
// corner within it: the plane that carries N, M1 and M2 over the 100 x 100 cell centres, worked out
// apart, has its corner at 0.838316 x 0.0035.
TEST(ExtremeFibre, NoStateIsWrittenWithACornerPastTheCrushingStrain) {
    const Outcome beyond = run(bench::solverInputText(sixM12(34.0)));
    EXPECT_EQ(beyond.result.status, RunStatus::noEquilibrium) << beyond.console;
    EXPECT_NE(
        beyond.console.find(" NESSUNO STATO DI EQUILIBRIO ENTRO I LIMITI DI DEFORMAZIONE DEI MATERIALI\n"),
        std::string::npos)
        << beyond.console;

    const Outcome within = run(bench::solverInputText(sixM12(32.0)));
    ASSERT_EQ(within.result.status, RunStatus::success) << within.console;
    EXPECT_NEAR(cornerStrain(within.result.search->last, 473.0) / 0.0035, 0.838316, 1e-5);
}

// The resisting moment (mode 1) is that of the ultimate state with the extreme fibre on the limit,
// carrying the load's N within the load's tolerance, 0.001 x max(1 190, 6 x 84 x 240) = 120.96 N,
// not within the search's 0.001 x the crushing force (0.001 x 11.333 x 473² = 2 535.6 N; the rods
// carry no compression and add nothing to it). The clean-up drops the small M2, so the state bends
// about axis 1: eps = 0.0035 - g y, the cells' centres at 4.73 mm, fcd 11.333, the rods on their
// law in tension, all of them: the neutral axis lies 0.0035 / g = 30.9 mm inside the compressed
// edge, the nearest rods 40 mm. At N = 1 190 N, g = 1.133607e-4 /mm and M1 = -33.0093 kNm; the
// ends of the tolerance, 1 069.04 and 1 310.96 N, give -32.9869 and -33.0318 kNm.
TEST(ExtremeFibre, TheUltimateStatePutsTheCornerOnTheLimit) {
    const Outcome ultimate = run(inMode(bench::solverInputText(sixM12(35.0)), "1"));
    ASSERT_EQ(ultimate.result.status, RunStatus::success) << ultimate.console;
    EXPECT_NEAR(cornerStrain(ultimate.result.search->last, 473.0), 0.0035, 1e-9);
    EXPECT_NEAR(ultimate.result.search->last.axial, 1190.0, 120.96);
    EXPECT_NEAR(ultimate.result.forceTolerance, 120.96, 1e-9);
    EXPECT_LE(ultimate.result.search->m1, -32.9869e6);
    EXPECT_GE(ultimate.result.search->m1, -33.0318e6);
}

// The same plate in C25/30 (fcd = 0.85 x 25 / 1.5 = 14.167), worked out apart by halving on the
// plane: about axis 1 alone (mode 1), eps = 0.0035 - g y over the cells' centres carries N = 1 190 N
// with g = 1.328588e-4 /mm and M1 = -34.5597 kNm; at the ends of the tolerance, 1 069.04 and
// 1 310.96 N, -34.5381 and -34.5812 kNm. With M2 = -0.14 kNm kept (mode 2), the largest M1 that a
// plane carries with the corner within 0.0035 is 34.5018 kNm with the concrete at the cells'
// centres and 34.5300 kNm with it over the cells' areas: 34.51 kNm is carried over the cells'
// areas, 34.54 kNm by no state.
TEST(ExtremeFibre, ThePlateInC25ResistsWithTheLoadsAxialForce) {
    const Outcome ultimate = run(inMode(bench::solverInputText(sixM12(35.0, 25)), "1"));
    ASSERT_EQ(ultimate.result.status, RunStatus::success) << ultimate.console;
    EXPECT_NEAR(cornerStrain(ultimate.result.search->last, 473.0), 0.0035, 1e-9);
    EXPECT_NEAR(ultimate.result.search->last.axial, 1190.0, 120.96);
    EXPECT_LE(ultimate.result.search->m1, -34.5381e6);
    EXPECT_GE(ultimate.result.search->m1, -34.5812e6);

    const Outcome over_areas = run(bench::solverInputText(sixM12(34.51, 25)));
    ASSERT_EQ(over_areas.result.status, RunStatus::success) << over_areas.console;
    EXPECT_TRUE(over_areas.result.search->overCellAreas);
    EXPECT_LE(cornerStrain(over_areas.result.search->last, 473.0), 0.0035 * (1.0 + 1e-9));

    const Outcome beyond = run(bench::solverInputText(sixM12(34.54, 25)));
    EXPECT_EQ(beyond.result.status, RunStatus::noEquilibrium) << beyond.console;
}

// A plane whose farthest cell centre sits on 0.0035 and whose corner lies half a cell beyond is past
// the limit; its fibres are not. A 300 x 300 outline of 100 x 100 cells of 3 mm: the top row of
// centres at y = 298.5, the corner at 300.
TEST(ExtremeFibre, ACornerPastTheLimitIsPastIt) {
    InputModel model;
    model.polygon = {{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}};
    model.tabella_materiali.concrete().entries = {6.0, 0.002, 17.0, 0.0035, 0.0, 0.0, 0.0};
    model.tabella_materiali.steel().entries = {3.0, 0.0032, 200000.0, 0.08, 2083.33333333333, 0.0, 0.0};
    model.steelPoints = {{75, 75, 157}, {225, 75, 157}};
    model.gridDivisions = 100;
    const UltimateValues ultimate = ultimateValuesOf(model.tabella_materiali);
    const SectionGeometry geometry = buildGeometry(model, ultimate);
    FibreSection section(model, geometry, ultimate);
    // eps = k (y - 250): 0.0035 at y = 298.5, 0.0036082 at the top edge.
    const double k = 0.0035 / 48.5;
    const TrialResult t = section.evaluatePlane({-250.0 * k, 0.0, k}, false);
    EXPECT_NEAR(t.maxCellStrain(), 0.0035, 1e-12);
    EXPECT_NEAR(t.maxConcreteStrain(), 50.0 * k, 1e-12);
    EXPECT_TRUE(section.fibresWithinStrainLimits(t));
    EXPECT_FALSE(section.withinStrainLimits(t));
    // Over the cells' whole areas the concrete reaches the edge: its own fibres are past the limit.
    ASSERT_TRUE(section.setConcreteIntegration(ConcreteIntegration::cellAreas));
    const TrialResult over_areas = section.evaluatePlane({-250.0 * k, 0.0, k}, false);
    EXPECT_NEAR(over_areas.maxCellStrain(), 50.0 * k, 1e-12);
    EXPECT_FALSE(section.fibresWithinStrainLimits(over_areas));
}

// The vertex carries no stress of its own, so a plane of the cells with only a corner past the limit
// proves that no state within the limits exists only where no other plane carries the same load.
// One cell (nd = 1) at the centre of a 100 x 100 outline and one rod at (50, 10): the cell's centre
// and the rod, two stiffening fibres on one line, leave the plane free to turn about it, and the
// direct solve on the cells' centres converges with the top corners past 0.0035 (the rod's 100 mm2
// at -640 N/mm2 and the cell at 6.4 N/mm2 under M1 = 2.56 kNm): that plane proves nothing. The
// plate itself carries the load, its one cell integrated over the whole square: with the top edge
// at e and the strain falling by g per mm, C = 100 int sigma over the depth, T = 100 sigma(e - 90 g),
// C - T = 1 N and C (50 - a) + 40 T = 2 560 000 Nmm (a the depth of C's centre) give e = 0.0012908,
// g = 3.30351e-5 /mm and the rod at -0.0016824, elastic: -336.47 N/mm2.
TEST(ExtremeFibre, ACornerPastTheLimitOfAPlaneThatCanTurnProvesNothing) {
    test::SectionCase c;
    c.b = c.h = 100.0;
    c.steel_law = {"3", "0.0032", "200000", "0.08", "2083.33333333333", "0", "0"};
    c.bars = {{50, 10, 100}};
    c.axial = 1.0;
    c.ey = 2560.0;
    c.target = 2.56e6;
    std::string text = test::section_text(c);
    const std::string grid = "nd\r\n 100 \r\n";
    text.replace(text.find(grid), grid.size(), "nd\r\n 1 \r\n");

    std::istringstream in(text);
    const ReadResult read = readInput(in);
    ASSERT_TRUE(std::holds_alternative<InputModel>(read));
    const InputModel& model = std::get<InputModel>(read);
    const UltimateValues ultimate = ultimateValuesOf(model.tabella_materiali);
    const SectionGeometry geometry = buildGeometry(model, ultimate);
    FibreSection cells(model, geometry, ultimate);
    const DirectSolution turning =
        solveDirectly(cells, geometry, {1.0, 2.56e6, 0.0}, 64.0, {{}, {0.001, 0.0, 0.0}, {-0.001, 0.0, 0.0}});
    ASSERT_TRUE(turning.converged);
    EXPECT_FALSE(turning.withinLimits);
    EXPECT_FALSE(turning.fibrePastLimit);
    EXPECT_FALSE(turning.pinnedPastLimit);

    const Outcome plate = run(text);
    ASSERT_EQ(plate.result.status, RunStatus::success) << plate.console;
    EXPECT_TRUE(plate.result.search->overCellAreas);
    ASSERT_EQ(plate.stresses.size(), 1u);
    EXPECT_NEAR(plate.stresses[0], -336.47, 0.005);
    EXPECT_NEAR(cornerStrain(plate.result.search->last, 100.0), 0.0012908, 5e-8);
}

} // namespace
} // namespace elaboratore
