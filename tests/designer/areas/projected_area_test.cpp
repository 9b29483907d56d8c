// Projected areas of the tensioned anchors and of the whole group. Every row of the pattern tables is
// checked against the area of the union of the tensioned anchors' influence rectangles, counted cell
// by cell on a 10 mm raster of a member where the two must agree; the worked figures of the tables,
// the rows without a pattern, the cap at the member and a row that overstates the union follow.
#include "designer/areas/kernel/projected_area.h"

#include <gtest/gtest.h>
#include <set>

using namespace tenacor::designer::areas;

namespace {

Effective clipped(std::array<double, 4> c, double s1, double s2, double scr = 300, double ccr = 150) {
    return effectiveDistances(c, s1, s2, {scr, ccr});
}

int rowOf(int k) {
    return (k + 2) / 3;
}
int columnOf(int k) {
    return (k - 1) % 3 + 1;
}

// Union of the tensioned anchors' rectangles counted on a 10 mm raster: each reaches c' towards an
// edge beside its row or column, s_cr / 2 elsewhere, and none goes past the member.
double rasterUnion(int rows, int cols, const Effective& e, Pattern p) {
    const double h = e.scr / 2;
    const double width = e.c[0] + (cols - 1) * e.s1 + e.c[2], depth = e.c[1] + (rows - 1) * e.s2 + e.c[3];
    long cells = 0;
    for (double u = 5; u < width; u += 10)
        for (double v = 5; v < depth; v += 10)
            for (int k = 1; k <= 9; ++k) {
                if (!((p >> (k - 1)) & 1u)) continue;
                const int i = rowOf(k), j = columnOf(k);
                const double x = e.c[0] + (j - 1) * e.s1, y = e.c[1] + (i - 1) * e.s2;
                const double left = j == 1 ? e.c[0] : h, right = j == cols ? e.c[2] : h;
                const double top = i == 1 ? e.c[1] : h, bottom = i == rows ? e.c[3] : h;
                if (u > x - left && u < x + right && v > y - top && v < y + bottom) {
                    ++cells;
                    break;
                }
            }
    return cells * 100.0;
}

TEST(EffectiveDistances, ClippedAtTheCharacteristicValues) {
    const Effective e = clipped({0, 200, 150, 100}, 400, 0);
    EXPECT_EQ(e.c, (std::array<double, 4>{150, 150, 150, 100}));
    EXPECT_EQ(e.s1, 300);
    EXPECT_EQ(e.s2, 0);
    EXPECT_EQ(clipped({-20, 1, 2, 3}, -5, 300).c[0], -20);
    EXPECT_EQ(clipped({-20, 1, 2, 3}, -5, 300).s1, -5);
    // c_cr of 0: every positive distance becomes s_cr / 2.
    EXPECT_EQ(clipped({50, 80, 0, 0}, 100, 100, 300, 0).c, (std::array<double, 4>{150, 150, 150, 150}));
    // The absolute values of the certification are used.
    EXPECT_EQ(clipped({500, 0, 0, 0}, 500, 0, -300, -150).c[0], 150);
}

struct Layout {
    int n, rows, cols;
    std::span<const PatternRow> table;
    std::size_t size;
};

TEST(PatternTables, EveryRowIsTheAreaOfItsAnchors) {
    // Distances at most c_cr and spacings between s_cr / 2 and s_cr: no rectangle reaches past a
    // far edge, so every row is the union of its anchors' rectangles.
    const Effective e = clipped({100, 120, 140, 80}, 200, 250);
    const Layout layouts[] = {
        {4, 2, 2, fourAnchorRows(), 13}, {6, 3, 2, sixAnchorRows(), 27}, {8, 3, 3, eightAnchorRows(), 49}};
    for (const Layout& l : layouts) {
        EXPECT_EQ(l.table.size(), l.size);
        std::set<Pattern> seen;
        for (const PatternRow& row : l.table) {
            SCOPED_TRACE(::testing::Message() << l.n << " anchors, pattern " << row.tensioned);
            EXPECT_TRUE(seen.insert(row.tensioned).second);
            EXPECT_DOUBLE_EQ(row.area(e), rasterUnion(l.rows, l.cols, e, row.tensioned));
            EXPECT_DOUBLE_EQ(tensionedArea(l.n, e, row.tensioned), row.area(e));
        }
    }
}

TEST(PatternTables, FourAnchorFigures) {
    EXPECT_DOUBLE_EQ(tableArea(4, clipped({100, 100, 100, 100}, 200, 200), nodes({1, 2, 4, 5})), 160000);
    EXPECT_DOUBLE_EQ(tableArea(4, clipped({100, 100, 100, 100}, 200, 200), nodes({1, 2, 5})), 137500);
    // c2 = 0 and c3 = 200 become 150, s2 = 400 becomes 300: T1 = 300 x 300, row 370 x 230 = 85100.
    EXPECT_DOUBLE_EQ(tableArea(4, clipped({100, 0, 200, 80}, 120, 400), nodes({2, 4, 5})), 175100);
    // T1 negative is dropped; the row's 100000 is capped at the member 400 x 210.
    EXPECT_DOUBLE_EQ(tableArea(4, clipped({0, 50, 0, 100}, 100, 60), nodes({2, 4, 5})), 84000);
    // Diagonal pairs and no tension have no row.
    EXPECT_DOUBLE_EQ(tableArea(4, clipped({100, 100, 100, 100}, 200, 200), nodes({1, 5})), 0);
    EXPECT_DOUBLE_EQ(tableArea(4, clipped({100, 100, 100, 100}, 200, 200), nodes({2, 4})), 0);
    EXPECT_DOUBLE_EQ(tensionedArea(4, clipped({100, 100, 100, 100}, 200, 200), 0), 0);
}

TEST(PatternTables, SixAnchorFigures) {
    // c1' 100, c2' 150, c3' 150, c4' 80, s1' 200, s2' 250: the member 450 x 730.
    const Effective e = clipped({100, 150, 150, 80}, 200, 250);
    EXPECT_DOUBLE_EQ(tableArea(6, e, nodes({1, 2, 4, 5, 7, 8})), 328500);
    EXPECT_DOUBLE_EQ(tableArea(6, e, nodes({1, 2, 4, 7})), 242500);
    EXPECT_DOUBLE_EQ(tableArea(6, e, nodes({1, 4, 7, 8})), 228500);
    EXPECT_DOUBLE_EQ(tableArea(6, e, nodes({1, 2, 4})), 197500);
    EXPECT_DOUBLE_EQ(tableArea(6, e, nodes({2})), 90000);
    EXPECT_DOUBLE_EQ(tableArea(6, e, nodes({7})), 57500);
    // c3' 50, s1' 80: T1 negative, column 1 alone 182500 capped at the member 230 x 730.
    EXPECT_DOUBLE_EQ(tableArea(6, clipped({100, 150, 50, 80}, 80, 250), nodes({1, 2, 4, 7})), 167900);
    EXPECT_DOUBLE_EQ(tableArea(6, clipped({50, 150, 150, 80}, 80, 250), nodes({2, 5, 7, 8})), 204400);
    EXPECT_DOUBLE_EQ(tableArea(6, clipped({100, 150, 150, 40}, 200, 60), nodes({1, 2, 4, 5, 8})), 139500);
    // s2' = 0: the row's 135000 is capped at 450 x 230.
    EXPECT_DOUBLE_EQ(tableArea(6, clipped({100, 150, 150, 80}, 200, 0), nodes({1, 2, 4})), 103500);
    for (const auto p : {nodes({4}), nodes({5}), nodes({4, 5}), nodes({1, 5}), nodes({1, 7})})
        EXPECT_DOUBLE_EQ(tableArea(6, e, p), 0) << p;
}

TEST(PatternTables, EightAnchorFigures) {
    const Effective square = clipped({150, 150, 150, 150}, 100, 100);
    for (const auto p : {nodes({3, 6, 8, 9}), nodes({2, 3, 6, 9}), nodes({1, 2, 3, 4})})
        EXPECT_DOUBLE_EQ(tableArea(8, square, p), 180000);
    for (const auto p : {nodes({1, 2, 4}), nodes({2, 3, 6}), nodes({4, 7, 8}), nodes({6, 8, 9})})
        EXPECT_DOUBLE_EQ(tableArea(8, square, p), 150000);
    for (const auto p :
         {nodes({1, 2, 3, 4, 7}), nodes({1, 2, 3, 6, 9}), nodes({1, 4, 7, 8, 9}), nodes({3, 6, 7, 8, 9})})
        EXPECT_DOUBLE_EQ(tableArea(8, square, p), 210000);
    EXPECT_DOUBLE_EQ(tableArea(8, square, nodes({1, 2, 3, 4, 6, 7})), 230000);
    // The centre of the ring: 900 x 900 less 300 x 300.
    EXPECT_DOUBLE_EQ(tableArea(8, clipped({150, 150, 150, 150}, 300, 300), nodes({1, 2, 3, 4, 6, 7, 8, 9})),
                     720000);
    // Gaps between the middle anchors: s1' = 200, s2' = 100 takes 10000 off one way only.
    const Effective wide = clipped({150, 150, 150, 150}, 200, 100);
    EXPECT_DOUBLE_EQ(tableArea(8, wide, nodes({1, 2, 3, 4, 6, 9})), 300000);
    EXPECT_DOUBLE_EQ(tableArea(8, wide, nodes({1, 2, 3, 4, 7, 8})), 310000);
    EXPECT_DOUBLE_EQ(tableArea(8, clipped({150, 150, 150, 150}, 200, 200), nodes({1, 2, 4, 7, 8, 9})),
                     390000);
    // Seven in tension, any unit: 24 x 24 less the corner 7 x 7 less the centre 4 x 4.
    EXPECT_DOUBLE_EQ(tableArea(8, clipped({5, 5, 5, 5}, 7, 7, 10, 5), nodes({1, 2, 3, 4, 6, 7, 8})), 511);
    EXPECT_DOUBLE_EQ(tableArea(8, clipped({2, 2, 2, 2}, 2, 2, 10, 5), nodes({2, 3, 4, 6, 7, 8, 9})), 64);
    EXPECT_DOUBLE_EQ(tableArea(8, clipped({5, 5, 2, 5}, 2, 4, 10, 5), nodes({1, 2, 3, 4, 6, 7, 8})), 198);
    // T1 clamp and the cap: 500 x 290.
    const Effective thin = clipped({150, 150, 150, 100}, 100, 20);
    EXPECT_DOUBLE_EQ(tableArea(8, thin, nodes({1, 2, 3, 4, 7})), 145000);
    EXPECT_DOUBLE_EQ(tableArea(8, thin, nodes({1, 4, 7, 8, 9})), 137000);
    EXPECT_DOUBLE_EQ(tableArea(8, thin, nodes({1, 2, 3, 4, 6, 7})), 145000);
    // A corner alone capped at the member 200 x 200.
    EXPECT_DOUBLE_EQ(tableArea(8, clipped({150, 150, 10, 10}, 20, 20), nodes({1})), 40000);
    for (const auto p : {nodes({2}), nodes({1, 3}), nodes({1, 2, 3, 4, 6, 7, 9})})
        EXPECT_DOUBLE_EQ(tableArea(8, square, p), 0) << p;
    // A tension on the empty centre neither selects nor blocks a row.
    tenacor::designer::loads::NodeValues N{};
    N[0] = 5;
    N[4] = 9;
    EXPECT_EQ(tensionPattern(8, N), nodes({1}));
    EXPECT_EQ(tensionPattern(4, N), nodes({1, 5}));
}

// A row may give more than the anchors' areas can cover: the area is never more than their union.
TEST(TensionedArea, NeverMoreThanTheUnionOfTheAnchorsAreas) {
    // Node 1 alone, c3' = 40 past s1' = 60: the row reaches s_cr / 2 = 150 beyond the anchor, the
    // member only 100; 250 x 250 by the row, 200 x 250 in the member.
    const Effective e = clipped({100, 100, 40, 300}, 60, 200);
    EXPECT_DOUBLE_EQ(tableArea(4, e, nodes({1})), 62500);
    EXPECT_DOUBLE_EQ(unionArea(4, e, nodes({1})), 50000);
    EXPECT_DOUBLE_EQ(tensionedArea(4, e, nodes({1})), 50000);
    // Six anchors, nodes 1, 2, 4 with c3' 50, s1' 80: the band of node 4 is 250 wide in a member 230
    // wide; row 1 is 230 x 300, node 4 below it 230 x 250.
    const Effective narrow = clipped({100, 150, 50, 80}, 80, 250);
    EXPECT_DOUBLE_EQ(tableArea(6, narrow, nodes({1, 2, 4})), 131500);
    EXPECT_DOUBLE_EQ(tensionedArea(6, narrow, nodes({1, 2, 4})), 126500);
    // Nodes 1 and 4 of six with small spacings: the row reaches s_cr / 2 = 150 beyond node 4, past
    // edge 4, which lies s2' + c4' = 140 below it; the member stops the union there:
    // 250 x (40 + 2 x 60 + 80).
    const Effective shallow = clipped({100, 40, 150, 80}, 200, 60);
    EXPECT_DOUBLE_EQ(tableArea(6, shallow, nodes({1, 4})), 62500);
    EXPECT_DOUBLE_EQ(tensionedArea(6, shallow, nodes({1, 4})), 60000);
}

TEST(SmallGroups, TensionedAnchorsOfOneToThree) {
    // One anchor: c1' 50, the missing edges s_cr / 2 (not c_cr).
    EXPECT_DOUBLE_EQ(tensionedArea(1, clipped({50, 0, 0, 0}, 0, 0, 300, 120), nodes({1})), 60000);
    EXPECT_DOUBLE_EQ(tensionedArea(1, clipped({50, 0, 0, 0}, 0, 0, 300, 120), 0), 0);
    // Two anchors 100 apart in a wide member.
    const Effective two = clipped({1000, 150, 1000, 150}, 100, 0);
    EXPECT_DOUBLE_EQ(tensionedArea(2, two, nodes({1, 2})), 120000);
    EXPECT_DOUBLE_EQ(tensionedArea(2, two, nodes({1})), 90000);
    // c3 = 30: the anchor's 300 x 300 is capped at the row 300 x (150 + 100 + 30).
    EXPECT_DOUBLE_EQ(tensionedArea(2, clipped({150, 150, 30, 150}, 100, 0), nodes({1})), 84000);
    // Spacing beyond s_cr: each reaches s_cr / 2 towards the other.
    EXPECT_DOUBLE_EQ(tensionedArea(2, clipped({150, 150, 150, 150}, 500, 0), nodes({1, 2})), 300 * 600);
    // Three anchors, the middle one alone: s_cr wide.
    EXPECT_DOUBLE_EQ(tensionedArea(3, clipped({100, 150, 120, 150}, 0, 400), nodes({4})), 220 * 300);
    EXPECT_DOUBLE_EQ(tensionedArea(3, clipped({100, 150, 120, 150}, 0, 100), nodes({1, 4, 7})), 220 * 500);
    EXPECT_DOUBLE_EQ(tensionedArea(3, clipped({100, 150, 120, 150}, 0, 100), nodes({1, 7})), 220 * 500);
}

TEST(WholeGroup, EveryAnchorWhetherTensionedOrNot) {
    EXPECT_DOUBLE_EQ(wholeGroupArea(8, clipped({150, 150, 150, 150}, 200, 200)), 480000);
    // 4 h <= s_cr: no centre is taken off; nor with one side positive and the other negative.
    EXPECT_DOUBLE_EQ(wholeGroupArea(8, clipped({150, 150, 150, 150}, 100, 100)), 500 * 500);
    EXPECT_DOUBLE_EQ(wholeGroupArea(8, clipped({150, 150, 150, 150}, 200, 100)), 700 * 500);
    EXPECT_DOUBLE_EQ(wholeGroupArea(2, clipped({150, 100, 150, 120}, 200, 0)), 220 * 500);
    EXPECT_DOUBLE_EQ(wholeGroupArea(6, clipped({100, 150, 150, 80}, 200, 250)), 450 * 730);
    EXPECT_DOUBLE_EQ(wholeGroupArea(1, clipped({100, 0, 150, 80}, 0, 0)), 250 * 230);
    EXPECT_DOUBLE_EQ(wholeGroupArea(3, clipped({100, 0, 150, 80}, 0, 500)), 250 * 830);
    EXPECT_DOUBLE_EQ(wholeGroupArea(5, clipped({100, 0, 150, 80}, 0, 500)), 0);
}

} // namespace
