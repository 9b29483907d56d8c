// The plan of the anchor group, checked on the display list of the results window's picture and
// on the captions that the report reads.
#include "masonry/results/plan_drawing.h"
#include "masonry_fixture.h"
#include "tests/common/plan_words_check.h"

#include <cmath>
#include <variant>

namespace tenacor::testing {
namespace {

using namespace tenacor::masonry;
using forms::DrawnCircle;
using forms::DrawnLine;

constexpr forms::Color blue = forms::rgb(0, 0, 255);

std::vector<DrawnCircle> circles(const forms::Canvas& canvas) {
    std::vector<DrawnCircle> found;
    for (const auto& item : canvas.items())
        if (const auto* c = std::get_if<DrawnCircle>(&item)) found.push_back(*c);
    return found;
}

std::vector<DrawnLine> lines(const forms::Canvas& canvas) {
    std::vector<DrawnLine> found;
    for (const auto& item : canvas.items())
        if (const auto* l = std::get_if<DrawnLine>(&item)) found.push_back(*l);
    return found;
}

struct PlanDrawing : MasonryProgram {
    input::Muratura& m = openMasonry(common::Italian, RegionalFormat::italian());
    // The results window's picture in the size of the worked cases.
    void picture(int width, int height) { resultsWindow().Picture1.move(11328, 960, width, height); }
};

TEST_F(PlanDrawing, TwoAnchorsWithFourEdgesAsWorkedByHand) {
    // W = 100 + 200 + 200 = 500, H = 300; k = min(7000 / 500, 5000 / 300) = 14.
    picture(7500, 5500);
    numero_ancoranti(m, "2");
    m.d.setListIndex(1); // 10 mm
    m.c1.setText("100");
    m.c2.setText("200");
    m.c3.setText("150");
    m.c4.setText("150");
    m.s1.setText("200");
    m.disegna_ancoraggi_muratura();

    const auto drawn = circles(resultsWindow().Picture1.canvas());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_DOUBLE_EQ(drawn[0].x, 2350);
    EXPECT_DOUBLE_EQ(drawn[0].y, 2750);
    EXPECT_DOUBLE_EQ(drawn[1].x, 5150);
    EXPECT_DOUBLE_EQ(drawn[1].y, 2750);
    EXPECT_DOUBLE_EQ(drawn[0].radius, 70);
    EXPECT_EQ(drawn[0].width, 3);

    // Left, top, right, bottom: X1 = 2350 - 700, x2 = 5150 + 1400, Y1 = 2750 - 1050, Y3 = 2750 + 1050.
    const auto sides = lines(resultsWindow().Picture1.canvas());
    ASSERT_EQ(sides.size(), 4u);
    const double expected[4][4] = {{1650, 1700, 1650, 3800},
                                   {1650, 1700, 6550, 1700},
                                   {6550, 1700, 6550, 3800},
                                   {1650, 3800, 6550, 3800}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(sides[i].x1, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(sides[i].y1, expected[i][1]) << i;
        EXPECT_DOUBLE_EQ(sides[i].x2, expected[i][2]) << i;
        EXPECT_DOUBLE_EQ(sides[i].y2, expected[i][3]) << i;
        EXPECT_EQ(sides[i].color, blue);
        EXPECT_EQ(sides[i].width, 3);
        EXPECT_EQ(sides[i].style, forms::LineStyle::Solid);
    }
    // The captions for the report: corners, then anchor centres; anchors 3 and 4 absent.
    auto caption = [&](int n) { return resultsWindow().control("Label" + std::to_string(n)).caption(); };
    EXPECT_EQ(caption(97), "1650");
    EXPECT_EQ(caption(104), "3800");
    EXPECT_EQ(caption(105), "2350");
    EXPECT_EQ(caption(107), "5150");
    EXPECT_EQ(caption(109), "");
    EXPECT_EQ(caption(111), "0");
    EXPECT_EQ(caption(112), "");
    EXPECT_EQ(caption(113), "0");
}

TEST_F(PlanDrawing, OneAnchorWithoutEdgesLiesOnTheMarginsDashed) {
    picture(7500, 5500);
    numero_ancoranti(m, "1");
    m.disegna_ancoraggi_muratura();
    const auto drawn = circles(resultsWindow().Picture1.canvas());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(drawn[0].x, 3750);
    EXPECT_DOUBLE_EQ(drawn[0].y, 2750);
    EXPECT_DOUBLE_EQ(drawn[0].radius, 80); // k = 20, d = 8
    const auto sides = lines(resultsWindow().Picture1.canvas());
    ASSERT_EQ(sides.size(), 4u);
    const double expected[4][4] = {
        {250, 250, 250, 5250}, {250, 250, 7250, 250}, {7250, 250, 7250, 5250}, {250, 5250, 7250, 5250}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(sides[i].x1, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(sides[i].y1, expected[i][1]) << i;
        EXPECT_DOUBLE_EQ(sides[i].x2, expected[i][2]) << i;
        EXPECT_DOUBLE_EQ(sides[i].y2, expected[i][3]) << i;
        EXPECT_EQ(sides[i].width, 1);
        EXPECT_EQ(sides[i].style, forms::LineStyle::Dash);
    }
    EXPECT_EQ(resultsWindow().control("Label107").caption(), "");
    EXPECT_EQ(resultsWindow().control("Label108").caption(), "0");
}

TEST_F(PlanDrawing, OneAnchorInTheLaidOutPictureKeepsTheBottomRightAsWholeTwips) {
    // Wp 7453, Hp 5715: kx = 6953 / 200, ky = 5215 / 200 = 26.075 wins.
    numero_ancoranti(m, "1");
    m.d.setListIndex(1);
    for (forms::TextBox* c : {&m.c1, &m.c2, &m.c3, &m.c4})
        c->setText("100");
    m.disegna_ancoraggi_muratura();
    const auto drawn = circles(resultsWindow().Picture1.canvas());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(drawn[0].x, 3726.5);
    EXPECT_DOUBLE_EQ(drawn[0].y, 2857.5);
    EXPECT_NEAR(drawn[0].radius, 130.375, 1e-9);
    EXPECT_NEAR(m.corners.X1, 2422.75, 1e-9);
    EXPECT_NEAR(m.corners.x2, 5030.25, 1e-9);
    EXPECT_NEAR(m.corners.Y1, 1553.75, 1e-9);
    EXPECT_NEAR(m.corners.Y3, 4161.25, 1e-9);
    EXPECT_EQ(m.corners.Y4, 4161);
    EXPECT_EQ(resultsWindow().control("Label104").caption(), "4161");
    EXPECT_EQ(resultsWindow().control("Label102").caption(), "4161,25");
}

// The geometry alone, over the footprint rules.
struct Case {
    results::PlanInputs data;
    double k;
    double X1, Y1, x2, Y3;
    std::array<bool, 4> edge;
};

TEST(PlanGeometry, FootprintScaleAndSidesByLayout) {
    const Case cases[] = {
        // Four anchors without top and bottom edges: H = 2 s2, those sides on the margins.
        // W = 400, H = 200: k = min(7000 / 400, 5000 / 200) = 17.5; anchors at x 2000 and 5500.
        {{4, 8, 100, 100, 0, 0, 200, 100},
         17.5,
         2000 - 875,
         250,
         5500 + 875,
         5250,
         {true, false, true, false}},
        // Four anchors without side edges: W = 2 s1; k = min(7000 / 400, 5000 / 300).
        {{4, 8, 0, 0, 100, 100, 200, 100},
         5000.0 / 300,
         250,
         2750 - 2500.0 / 3 - 2500.0 / 3,
         7250,
         2750 + 2500.0 / 3 + 2500.0 / 3,
         {false, true, false, true}},
        // One anchor with side edges only: ky absent, k = kx.
        {{1, 12, 50, 150, 0, 0, 0, 0},
         7000.0 / 200,
         3750 - 875,
         250,
         3750 + 2625,
         5250,
         {true, false, true, false}},
    };
    for (const Case& c : cases) {
        const results::AnchorPlan p = results::computePlan(c.data, 7500, 5500, false);
        EXPECT_NEAR(p.k, c.k, 1e-9);
        EXPECT_NEAR(p.corners.X1, c.X1, 1e-9);
        EXPECT_NEAR(p.corners.Y1, c.Y1, 1e-9);
        EXPECT_NEAR(p.corners.x2, c.x2, 1e-9);
        EXPECT_NEAR(p.corners.Y3, c.Y3, 1e-9);
        EXPECT_EQ(p.edge, c.edge);
        // Within the margins whatever the edges.
        EXPECT_GE(p.corners.X1, 250 - 1e-9);
        EXPECT_LE(p.corners.x2, 7250 + 1e-9);
    }
}

TEST_F(PlanDrawing, MovingOverTheWindowRedrawsOnlyWhileResultsShow) {
    picture(7500, 5500);
    m.MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(resultsWindow().Picture1.canvas().items().empty());
    resultsWindow().betaV_acciaio.setText("0,50");
    m.Frame13.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(circles(resultsWindow().Picture1.canvas()).size(), 4u);
    // An input change wipes the plan and empties the ratio boxes.
    m.s1.setText("120");
    EXPECT_TRUE(resultsWindow().Picture1.canvas().items().empty());
    m.MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(resultsWindow().Picture1.canvas().items().empty());
}

// The result windows ask the input window for the plan: a move over the results window or a detail
// window brings back the plan of the input's boxes while results show, as a move over the input does.
TEST_F(PlanDrawing, MovingOverAResultWindowDrawsThePlanOfTheInput) {
    picture(7500, 5500);
    forms::Canvas& canvas = resultsWindow().Picture1.canvas();
    resultsWindow().Frame5.MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(canvas.items().empty());
    resultsWindow().betaV_acciaio.setText("0,50");
    resultsWindow().Frame5.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(circles(canvas).size(), 4u);
    canvas.cls();
    program.form<results::Ancoraggi44>().Frame1.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(circles(canvas).size(), 4u);
    // Two anchors in the input's list: the next move draws two.
    m.numero_ancoranti.selectQuietly(m.numero_ancoranti.find("2"));
    program.form<results::Soll>().Frame3.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(circles(canvas).size(), 2u);
}

// A pointer move fires many times a second: the plan is drawn again only when what it shows would
// change (a picture wiped, another size), never for the move alone.
TEST_F(PlanDrawing, APointerMoveWithoutChangeDrawsNothingNew) {
    picture(7500, 5500);
    resultsWindow().betaV_acciaio.setText("0,50");
    m.Frame13.MouseMove(0, 0, 0, 0);
    forms::Canvas& canvas = resultsWindow().Picture1.canvas();
    const std::vector<forms::DrawnItem> drawn = canvas.items();
    ASSERT_EQ(circles(canvas).size(), 4u);
    int changes = 0;
    canvas.onChanged = [&changes, notify = canvas.onChanged] {
        ++changes;
        if (notify) notify();
    };
    for (int x = 0; x < 5; ++x) {
        m.MouseMove(0, 0, 100.0 * x, 200);
        m.Frame13.MouseMove(0, 0, 100.0 * x, 50);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(canvas.items(), drawn);

    canvas.cls();
    m.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(canvas.items(), drawn);

    picture(6000, 4000);
    changes = 0;
    m.MouseMove(0, 0, 0, 0);
    EXPECT_GT(changes, 0);
    EXPECT_NE(canvas.items(), drawn);
    ASSERT_EQ(circles(canvas).size(), 4u);
}

// The words of the plan, in each language, clear of every line, anchor and other word and inside
// the picture: four rods beside one edge c2 of 150 or of 100 (the right side close to the note's
// corner), and groups with every edge near.
struct PlanWords : MasonryProgram, ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Languages, PlanWords, ::testing::Values(common::Italian, common::English));

TEST_P(PlanWords, ClearOfTheLinesTheAnchorsAndEachOther) {
    struct Design {
        const char* what;
        const char* n;
        std::array<const char*, 4> c; // c1, c2, c3, c4
        const char *s1, *s2;
    };
    const Design designs[] = {
        {"four rods beside c2 = 150", "4", {"", "150", "", ""}, "100", "200"},
        {"four rods beside c2 = 100", "4", {"", "100", "", ""}, "100", "200"},
        {"four rods, every edge near", "4", {"50", "50", "50", "50"}, "100", "200"},
        {"two rods, every edge near", "2", {"50", "50", "50", "50"}, "300", ""},
        {"one rod, every edge", "1", {"60", "80", "100", "120"}, "", ""},
    };
    input::Muratura& m = openMasonry(GetParam(), RegionalFormat::italian());
    for (const Design& design : designs) {
        SCOPED_TRACE(design.what);
        numero_ancoranti(m, design.n);
        m.c1.setText(design.c[0]);
        m.c2.setText(design.c[1]);
        m.c3.setText(design.c[2]);
        m.c4.setText(design.c[3]);
        m.s1.setText(design.s1);
        m.s2.setText(design.s2);
        m.disegna_ancoraggi_muratura();
        expectPlanWordsClear(resultsWindow().Picture1);
    }
}

} // namespace
} // namespace tenacor::testing
