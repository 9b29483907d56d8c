// The concrete integrated over the whole area of the cells: the branches of each law, the stress
// block of a rectangle worked out by hand, and tilted planes over a grid of runs against a fine sum.
#include "cell_area_integration.h"
#include "input_model.h"
#include "material_laws.h"
#include "material_row.h"
#include "section_geometry.h"
#include "strain_plane.h"

#include <cmath>
#include <gtest/gtest.h>

namespace elaboratore {
namespace {

const MaterialRow kParabolaRectangle = test::materialRow({6, 0.002, 17, 0.0035});
const MaterialRow kParabolaLinear = test::materialRow({7, 0.002, 20, 0.0035, -2000});
const MaterialRow kBilinear = test::materialRow({3, 0.001, 20000, 0.003, 1000});
const MaterialRow kThreeBranches = test::materialRow({4, 0.001, 20000, 0.002, 0, 0.004, -5000});
const MaterialRow kTrilinear = test::materialRow({5, 0.001, 20000, 0.002, 2000, 0.004, 1000});
const MaterialRow kLinearWithTension = test::materialRow({1, 0.002, 10000});
const MaterialRow kLinearConstant = test::materialRow({2, 0.001, 20000, 0.003});
// Strains out of order: the later branches start where the earlier ones left off.
const MaterialRow kDisordered = test::materialRow({4, 0.003, 20000, 0.002, 0, 0.001, 3000});

// Between and beyond the ends of the branches (never on an end, which carries no area), the
// branches give what the law's own tests give.
TEST(LawBranches, GiveTheStressOfTheLaw) {
    for (const MaterialRow& law : {kParabolaRectangle, kParabolaLinear, kBilinear, kThreeBranches, kTrilinear,
                                   kLinearWithTension, kLinearConstant, kDisordered}) {
        const auto branches = polynomialBranches(law);
        ASSERT_TRUE(branches.has_value()) << law.type();
        for (int k = 0; k <= 1500; ++k) {
            const double strain = -0.003 + 0.0000100003 * k;
            double stress = 0.0;
            for (const LawBranch& branch : *branches)
                if (strain > branch.low && strain <= branch.high) stress = branch.stress(strain);
            EXPECT_NEAR(stress, legame_cls_solutore(law, strain), 1e-9) << law.type() << " at " << strain;
        }
    }
}

// The curved law 8 is no polynomial: the cells keep their centres.
TEST(LawBranches, TheCurvedLawHasNone) {
    EXPECT_FALSE(polynomialBranches(test::materialRow({8, 0.002, 30, 0.0035, 30000})).has_value());
}

struct GridOf {
    InputModel model;
    SectionGeometry geometry;
};

GridOf gridOf(std::vector<Point> outline, int divisions, const MaterialRow& concrete) {
    GridOf g;
    g.model.polygon = std::move(outline);
    g.model.tabella_materiali.concrete() = concrete;
    g.model.tabella_materiali.steel().entries = {3.0, 0.0021, 200000.0, 0.08, 1370.0, 0.0, 0.0};
    g.model.gridDivisions = divisions;
    g.geometry = buildGeometry(g.model, ultimateValuesOf(g.model.tabella_materiali));
    return g;
}

// A 300 x 400 rectangle of fcd 17 with its top edge at 0.0035 and the neutral axis 100 mm below
// it, eps = 0.0035 (y - 300) / 100. The parabola holds 57,142857 mm above the axis (0.002 / 0.0035
// of the depth) with the mean stress 2/3 fcd and its centroid 5/8 of the way up; the plateau the
// 42,857143 mm above: 300 x 57,142857 x 11,333333 = 194 285,714 N at 35,714286 mm and 300 x
// 42,857143 x 17 = 218 571,429 N at 78,571429 mm. C = 412 857,143 N, 24 112 244,90 Nmm about the
// axis (its centre 41,597 mm below the top, 0.416 x), so sum sigma y = 300 C + 24 112 244,90 =
// 147 969 387,76 Nmm and sum sigma x = 150 C. The cells tile the rectangle, so every grid gives it.
TEST(CellAreas, ARectangleGivesTheStressBlockOnAnyGrid) {
    for (const int divisions : {1, 7, 100}) {
        const GridOf g =
            gridOf({{0, 0}, {300, 0}, {300, 400}, {0, 400}, {0, 0}}, divisions, kParabolaRectangle);
        const ConcreteResultants r = integrateOverCellAreas(g.geometry.grid, -0.0105, 0.0, 0.0035 / 100.0,
                                                            *polynomialBranches(kParabolaRectangle));
        EXPECT_NEAR(r.force, 412857.142857, 1e-3) << divisions;
        EXPECT_NEAR(r.momentX, 147969387.755, 1.0) << divisions;
        EXPECT_NEAR(r.momentY, 150.0 * 412857.142857, 1.0) << divisions;
    }
}

// The law continued past its limit: 17 N/mm2 at 0.0035 rising by 1 % of the secant 17 / 0.0035.
// A 300 x 300 square under eps = 0.0045 y / 300 (66 666,67 mm of height per unit of strain):
// int sigma d eps = 17000 (0.002^2 / 2 - 250 0.002^3 / 3) + 17 x 0.0015 + 17 x 0.001 + 48,5714 x
// 0.001^2 / 2 = 0.0651909524, so C = 300 x 66 666,67 x 0.0651909524 = 1 303 819,05 N, and the
// first moment 300 x 66 666,67^2 x int eps sigma d eps = 222 079 365,1 Nmm. Uniform 0.0045: 90 000 x
// 17,0485714 = 1 534 371,43 N. The cells' centres give the same for the uniform plane.
TEST(CellAreas, TheLawContinuedPastItsLimit) {
    const GridOf g = gridOf({{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}}, 100, kParabolaRectangle);
    FibreSection section(g.model, g.geometry, ultimateValuesOf(g.model.tabella_materiali));
    const TrialResult uniform_cells = section.evaluatePlane({0.0045, 0.0, 0.0}, true);
    ASSERT_TRUE(section.setConcreteIntegration(ConcreteIntegration::cellAreas));
    const TrialResult rising = section.evaluatePlane({0.0, 0.0, 0.0045 / 300.0}, true);
    EXPECT_NEAR(rising.axial, 1303819.05, 0.01);
    EXPECT_NEAR(rising.momentX, 222079365.1, 0.1);
    const TrialResult uniform = section.evaluatePlane({0.0045, 0.0, 0.0}, true);
    EXPECT_NEAR(uniform.axial, 1534371.43, 0.01);
    EXPECT_NEAR(uniform_cells.axial, 1534371.43, 0.01);
    // The real law carries nothing past 0.0035: the top third of the rising plane drops out.
    const TrialResult real = section.evaluatePlane({0.0, 0.0, 0.0045 / 300.0}, false);
    EXPECT_NEAR(real.axial, 300.0 * 300.0 / 0.0045 * (0.0226666667 + 0.0255), 0.01);
}

// Tilted planes over the runs of an L-shaped outline on a coarse grid, against each run's
// rectangle summed at 300 x 300 points: the laws' kinks and the little jump of law 4 at 0.00001
// cost that sum a few millionths of the whole.
TEST(CellAreas, MatchAFineSumOverTheRuns) {
    for (const MaterialRow& law :
         {kParabolaRectangle, kParabolaLinear, kBilinear, kThreeBranches, kTrilinear}) {
        const GridOf g =
            gridOf({{0, 0}, {400, 0}, {400, 120}, {150, 120}, {150, 500}, {0, 500}, {0, 0}}, 9, law);
        const FibreGrid& grid = g.geometry.grid;
        for (const auto& [eps0, kx, ky] : {std::tuple{-0.002, 0.0000125, 0.0000085},
                                           {0.004, -0.00001, -0.0000062},
                                           {-0.0005, 0.0, 0.000009},
                                           {0.0015, -0.0000004, 0.0000001}}) {
            const ConcreteResultants exact =
                integrateOverCellAreas(grid, eps0, kx, ky, *polynomialBranches(law));
            constexpr int kPoints = 300;
            ConcreteResultants fine;
            for (const CellRun& run : grid.runs) {
                const double x0 = grid.columnX[static_cast<std::size_t>(run.first)] - 0.5 * grid.dx;
                const double width = (run.last - run.first + 1) * grid.dx;
                const double y0 = grid.rowY[static_cast<std::size_t>(run.row)] - 0.5 * grid.dy;
                const double area = width * grid.dy / (kPoints * kPoints);
                for (int i = 0; i < kPoints; ++i) {
                    const double x = x0 + (i + 0.5) * width / kPoints;
                    for (int j = 0; j < kPoints; ++j) {
                        const double y = y0 + (j + 0.5) * grid.dy / kPoints;
                        const double force = legame_cls_solutore(law, eps0 + kx * x + ky * y) * area;
                        fine.force += force;
                        fine.momentX += force * y;
                        fine.momentY += force * x;
                    }
                }
            }
            const double scale = 20.0 * 400.0 * 500.0;
            EXPECT_NEAR(exact.force, fine.force, 1e-5 * scale) << law.type() << " " << eps0;
            EXPECT_NEAR(exact.momentX, fine.momentX, 1e-5 * scale * 500.0) << law.type() << " " << eps0;
            EXPECT_NEAR(exact.momentY, fine.momentY, 1e-5 * scale * 500.0) << law.type() << " " << eps0;
        }
    }
}

} // namespace
} // namespace elaboratore
