// The base plate as a section: the anchor places of every layout, the stressed areas of the rods,
// and the section windows as "Calcola" fills them.
#include "designer/section/kernel/plate_section.h"
#include "designer/section/outline_window.h"
#include "designer/section/steel_points_window.h"
#include "section_fixture.h"

#include <vector>

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::section;

namespace {

// Checks the base plate as a section, first through plain functions and then through the windows.
// The plain tests compare anchor coordinates, rod areas and number texts with fixed tables. The
// windowed test fills the input form, runs crea_sezione_piastra and reads the vertici and Acciaio
// grids back, once per regional format. Both levels measure from a corner of the plate, so a group
// with spacing 150 centred on a 305 wide plate starts at X = 152.5 - 75 = 77.5.
struct Point {
    double X, Y;
    bool operator==(const Point&) const = default;
};

// A count without a layout is recorded as a failure and yields an empty list, because the layout
// is dereferenced only after the check.
std::vector<Point> points(int n, double bfix, double hfix, double s1, double s2) {
    const auto layout = layoutOf(n);
    EXPECT_TRUE(layout) << n;
    std::vector<Point> out;
    if (layout)
        for (const AnchorPoint& p : anchorPoints(*layout, bfix, hfix, s1, s2))
            out.push_back({p.X, p.Y});
    return out;
}

TEST(PlateSection, AnchorPlacesOfEveryLayoutBottomRowFirst) {
    const struct {
        int n;
        double bfix, hfix, s1, s2;
        std::vector<Point> expectedPoints;
    } cases[] = {
        // One anchor at the centre, whatever the spacings.
        {1, 300, 200, 150, 999, {{150, 100}}},
        // Two along X.
        {2, 300, 200, 150, 80, {{75, 100}, {225, 100}}},
        {2, 305, 200, 150, 0, {{77.5, 100}, {227.5, 100}}},
        // A plate narrower than the group: the points lie outside it.
        {2, 100, 200, 150, 0, {{-25, 100}, {125, 100}}},
        // Three along Y.
        {3, 200, 400, 999, 120, {{100, 80}, {100, 200}, {100, 320}}},
        {4, 300, 300, 150, 150, {{75, 75}, {225, 75}, {75, 225}, {225, 225}}},
        // Two columns of three.
        {6, 300, 400, 150, 120, {{75, 80}, {225, 80}, {75, 200}, {225, 200}, {75, 320}, {225, 320}}},
        // The border of the full grid, no centre point.
        {8,
         400,
         400,
         150,
         150,
         {{50, 50}, {200, 50}, {350, 50}, {50, 200}, {350, 200}, {50, 350}, {200, 350}, {350, 350}}},
    };
    // Points are compared exactly and in order, so a new row must list them bottom row first.
    // Exact comparison works here because halves such as 77.5 have an exact binary form.
    for (const auto& c : cases)
        EXPECT_EQ(points(c.n, c.bfix, c.hfix, c.s1, c.s2), c.expectedPoints)
            << c.n << " anchors, bfix " << c.bfix;
    // 5 and 7 lie between supported counts, so a plain range check on n could not replace the
    // lookup.
    for (int n : {0, 5, 7, 9})
        EXPECT_FALSE(layoutOf(n)) << n;
}

TEST(PlateSection, StressedAreaOfEveryRodDiameter) {
    const struct {
        const char* d;
        double area;
    } areas[] = {{"8", 38},   {"10", 59},  {"12", 84},  {"14", 115}, {"16", 157}, {"18", 192},
                 {"20", 245}, {"22", 303}, {"24", 353}, {"27", 460}, {"30", 561}};
    for (const auto& a : areas)
        EXPECT_EQ(stressedArea(a.d), a.area) << a.d;
    // The diameter is matched as a whole text: "16" has an area, while "16.0" and "M16" have none,
    // and "26" is not interpolated between its neighbours.
    for (const char* other : {"", "Scegliere dall'elenco", "26", "16.0", "M16"})
        EXPECT_FALSE(stressedArea(other)) << other;
}

TEST(PlateSection, NumbersInCellsAreShortestPointText) {
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(77.5), "77.5");
    EXPECT_EQ(numberText(250.5), "250.5");
    EXPECT_EQ(numberText(-62.5), "-62.5");
    EXPECT_EQ(numberText(157), "157");
    // The sum is not exactly 0.3, and all 17 digits are needed to read the same double back. The
    // text is therefore not rounded for display.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.30000000000000004");
}

// The parameter selects the number format only, true for Italian; the language stays Italian in
// both runs.
struct PlateModel : RodDesign, ::testing::WithParamInterface<bool> {};

TEST_P(PlateModel, CalcolaDescribesThePlateInTheHiddenSectionWindows) {
    auto& in = openInput(common::Italian, GetParam() ? RegionalFormat::italian() : RegionalFormat::english());
    fill(in);
    choose(in.numero_ancoranti, "2");
    in.bfix.userType("305");
    in.hfix.userType("200.5");
    verificationWindow().crea_sezione_piastra();

    auto& outline = program.form<vertici>();
    EXPECT_FALSE(outline.visible());
    EXPECT_TRUE(outline.rectangular.value());
    EXPECT_EQ(outline.n_vertici.text(), "4");
    const auto& polygon = outline.poligono_sezione;
    // Row 0 is the header, so four corners need five rows. The assertion stops the test before the
    // loop reads rows that do not exist.
    ASSERT_EQ(polygon.rows(), 5);
    const char* corners[4][3] = {
        {"1", "0", "0"}, {"2", "305", "0"}, {"3", "305", "200.5"}, {"4", "0", "200.5"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(polygon.textMatrix(r + 1, c), corners[r][c]) << r << "," << c;

    auto& steel = program.form<Acciaio>();
    EXPECT_FALSE(steel.visible());
    EXPECT_EQ(steel.n_barre.text(), "2");
    const auto& bars = steel.barre_sezione;
    ASSERT_EQ(bars.rows(), 3);
    // X is 305 / 2 minus or plus 150 / 2, Y is 200.5 / 2 = 100.25, and 157 is the area of the
    // diameter 16 that fill chose. The decimal point is expected under both regional formats.
    const char* expectedRows[2][4] = {{"1", "77.5", "100.25", "157"}, {"2", "227.5", "100.25", "157"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(bars.textMatrix(r + 1, c), expectedRows[r][c]) << r << "," << c;
    EXPECT_EQ(verificationWindow().area, 157);

    // A second run with the same sides still holds the plate's rectangle, and a larger group
    // gets its rows.
    outline.poligono_sezione.setTextMatrix(2, 1, "999");
    choose(in.numero_ancoranti, "8");
    // Two anchors locked and emptied s2.
    in.s2.userType("150");
    // s1 still holds the 150 from fill, so only s2 had to be typed again for the larger group.
    choose(in.d, "20");
    in.bfix.userType("400");
    in.hfix.userType("400");
    verificationWindow().crea_sezione_piastra();
    EXPECT_EQ(in.bfix.text(), "400");
    EXPECT_EQ(outline.base_sezione.text(), "400");
    // The 999 written into this cell by hand must be replaced by the new side.
    EXPECT_EQ(outline.poligono_sezione.textMatrix(2, 1), "400");
    ASSERT_EQ(bars.rows(), 9);
    // Row 8 is the last anchor, at the top right: 400 / 2 + 150 = 350 on both axes.
    EXPECT_EQ(bars.textMatrix(8, 0), "8");
    EXPECT_EQ(bars.textMatrix(8, 1), "350");
    EXPECT_EQ(bars.textMatrix(8, 2), "350");
    EXPECT_EQ(bars.textMatrix(8, 3), "245");
    EXPECT_EQ(verificationWindow().area, 245);
}

INSTANTIATE_TEST_SUITE_P(RegionalFormats, PlateModel, ::testing::Values(true, false),
                         [](const auto& parameter) { return parameter.param ? "Italian" : "English"; });

} // namespace
