/*
 * Checks the section geometry against values worked by hand, from single functions up to a whole
 * model. Outlines are closed point lists, and each grid is built from an outline together with the
 * box computed from that same outline. The last test passes a plate with rods and a strip through
 * buildGeometry, which combines the area, steel and capacity figures.
 */
#include "section_geometry.h"

#include <gtest/gtest.h>

namespace solver {
namespace {

// The first corner is repeated to close the outline; with x0 < x1 and y0 < y1 the corners run
// counter-clockwise, which gives a positive area.
std::vector<Point> rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

TEST(SectionGeometry, RectangleSumsAboutTheOrigin) {
    const AreaSums s = polygonSums(rectangle(0, 0, 300, 400));
    EXPECT_DOUBLE_EQ(s.area, 120000.0);
    // sx is the integral of x, so its arm is half the width, 150; sy takes half the height, 200.
    EXPECT_DOUBLE_EQ(s.sx, 120000.0 * 150.0);
    EXPECT_DOUBLE_EQ(s.sy, 120000.0 * 200.0);
    EXPECT_DOUBLE_EQ(s.ixx, 300.0 * 300.0 * 300.0 * 400.0 / 3.0); // integral of x^2 = b^3 h / 3
    EXPECT_DOUBLE_EQ(s.iyy, 300.0 * 400.0 * 400.0 * 400.0 / 3.0);
    EXPECT_DOUBLE_EQ(s.ixy, 300.0 * 300.0 * 400.0 * 400.0 / 4.0);
}

TEST(SectionGeometry, ClockwiseOutlineGivesNegativeArea) {
    const std::vector<Point> clockwise{{0, 0}, {0, 400}, {300, 400}, {300, 0}, {0, 0}};
    EXPECT_DOUBLE_EQ(polygonSums(clockwise).area, -120000.0);
}

TEST(SectionGeometry, EveryCellOfARectangleFromTheOriginIsInside) {
    const std::vector<Point> outline = rectangle(0, 0, 300, 400);
    const FibreGrid grid = seleziona_fibre_poligono(outline, rettangolo_ingombro(outline), 100);
    EXPECT_EQ(grid.insideCount, 10000);
    EXPECT_FALSE(grid.hasOutsideCells);
    // Cells are 300/100 by 400/100, that is 3 x 4 = 12 mm2, and 10000 of them restore the full
    // area.
    EXPECT_DOUBLE_EQ(grid.insideCount * grid.cellArea, 120000.0);
    EXPECT_DOUBLE_EQ(grid.columnX.front(), 1.5); // xmin + dx / 2
    EXPECT_DOUBLE_EQ(grid.rowY.front(), 398.0);  // ymax - dy / 2: rows count down from the top
}

TEST(SectionGeometry, BoxReachesTheOriginAndCellsOutsideAreLeftOut) {
    const std::vector<Point> outline = rectangle(100, 100, 200, 200);
    const BoundingBox box = rettangolo_ingombro(outline);
    EXPECT_EQ(box.xmin, 0.0);
    EXPECT_EQ(box.ymin, 0.0);
    const FibreGrid grid = seleziona_fibre_poligono(outline, box, 100);
    EXPECT_EQ(grid.insideCount, 2500); // 50 x 50 cells of 2 x 2 mm
    EXPECT_TRUE(grid.hasOutsideCells);
    // One run for each row that meets the square: the 50 rows between y = 100 and y = 200.
    EXPECT_EQ(grid.runs.size(), 50U);
}

TEST(SectionGeometry, InsideTestOfAnLShape) {
    const std::vector<Point> l_shape{{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}, {0, 0}};
    EXPECT_TRUE(insideOutline(l_shape, 50, 150));
    EXPECT_TRUE(insideOutline(l_shape, 150, 50));
    // Within the bounding box, but in the notch of the L.
    EXPECT_FALSE(insideOutline(l_shape, 150, 150));
    EXPECT_FALSE(insideOutline(l_shape, 250, 50));
}

TEST(SectionGeometry, SteelSumsAndUltimateAxialRange) {
    InputModel model;
    model.polygon = rectangle(0, 0, 300, 300);
    model.steelPoints = {{50, 50, 157}, {250, 50, 157}, {50, 250, 157}, {250, 250, 157}};
    model.strips = {{2.0, {0, 0}, {300, 0}}};
    model.gridDivisions = 100;
    UltimateValues ultimate;
    ultimate.concreteStress = 17.0;
    ultimate.steelStress = 199.9714;
    const SectionGeometry g = buildGeometry(model, ultimate);
    EXPECT_DOUBLE_EQ(g.steel.plainArea, 628.0);
    // Steel counts ten times in the weighted sums: 10 x 628 = 6280.
    EXPECT_DOUBLE_EQ(g.steel.weighted.area, 6280.0);
    EXPECT_DOUBLE_EQ(g.steel.weighted.sx, 10.0 * 157.0 * 600.0);
    EXPECT_DOUBLE_EQ(g.steel.weighted.ixy, 10.0 * 157.0 * (2500.0 + 12500.0 + 12500.0 + 62500.0));
    EXPECT_DOUBLE_EQ(g.xc, 150.0);
    EXPECT_DOUBLE_EQ(g.yg, 150.0);
    EXPECT_DOUBLE_EQ(g.concreteCapacity, 17.0 * 90000.0);
    // Compression adds concrete and steel, 1530000 + 125582.04 N; the tension bound below has the
    // steel alone.
    EXPECT_DOUBLE_EQ(g.nuPlus, 17.0 * 90000.0 + 628.0 * 199.9714);
    EXPECT_DOUBLE_EQ(g.nuMinus, -628.0 * 199.9714);
    // A strip is cut into nd segments of equal area, centred on their share of the band.
    ASSERT_EQ(g.segments.x.size(), 100U);
    // The 300 mm strip gives segments of 3 mm, the first centred at 1.5, each 3 x 2.0 = 6 mm2.
    EXPECT_DOUBLE_EQ(g.segments.x.front(), 1.5);
    EXPECT_DOUBLE_EQ(g.segments.area.front(), 6.0);
}

} // namespace
} // namespace solver
