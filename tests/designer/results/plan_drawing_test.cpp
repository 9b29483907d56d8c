// The plan of the rod group drawn into the verification window's picture (7453 x 5715 twips): for
// every layout the circles at their centres with the rod's radius and the four blue sides, solid
// and thick where the edge distance is given, thin and dashed at the 250-twip margin where it is
// not; the coordinate captions; and the redraw from the other windows while a result is shown.
// The numbers are worked out by hand from the scale rule k = min((Wp - 500) / W, (Hp - 500) / H).
#include "designer/results/detail_windows.h"
#include "designer/results/plan_drawing.h"
#include "results_fixture.h"
#include "tests/common/plan_words_check.h"

#include <cmath>

using namespace tenacor;
using namespace tenacor::testing;

namespace {

constexpr double tol = 1e-6;
constexpr forms::Color blue = 0xFF0000;

struct Drawn {
    std::vector<forms::DrawnCircle> circles;
    std::vector<forms::DrawnLine> lines;
};

Drawn drawnOn(const forms::PictureBox& picture) {
    Drawn d;
    for (const forms::DrawnItem& item : picture.canvas().items()) {
        if (const auto* c = std::get_if<forms::DrawnCircle>(&item)) d.circles.push_back(*c);
        if (const auto* l = std::get_if<forms::DrawnLine>(&item)) d.lines.push_back(*l);
    }
    return d;
}

struct PlanDrawing : ResultsWindows {
    std::string caption(int label) {
        return verification().control("Label" + std::to_string(label)).caption();
    }
};

INSTANTIATE_TEST_SUITE_P(RegionalFormats, PlanDrawing, ::testing::Bool());

struct LayoutCase {
    const char* n;
    double k; // twips per mm
    std::vector<std::pair<double, double>> centres;
    double X1, Y1, X2, Y3;
};

// Every edge distance 100, spacings 200, d 16: W, H = 200 + spacings across the group; the
// centres stand about the picture's centre (3726.5, 2857.5) at s k apart, the sides c k / 2 out.
const LayoutCase layouts[] = {
    // W = H = 200: rx = 6953 / 200 = 34.765, ry = 5215 / 200 = 26.075
    {"1", 26.075, {{3726.5, 2857.5}}, 2422.75, 1553.75, 5030.25, 4161.25},
    // W = 400: rx = 17.3825 governs; u = 3476.5
    {"2", 17.3825, {{1988.25, 2857.5}, {5464.75, 2857.5}}, 1119.125, 1988.375, 6333.875, 3726.625},
    // H = 600: ry = 8.691666..., v = 1738.333...
    {"3",
     5215.0 / 600,
     {{3726.5, 2857.5 - 5215.0 / 3}, {3726.5, 2857.5}, {3726.5, 2857.5 + 5215.0 / 3}},
     3726.5 - 5215.0 / 12,
     2857.5 - 5215.0 / 3 - 5215.0 / 12,
     3726.5 + 5215.0 / 12,
     2857.5 + 5215.0 / 3 + 5215.0 / 12},
    // W = H = 400: rx = 17.3825, ry = 13.0375
    {"4",
     13.0375,
     {{2422.75, 1553.75}, {5030.25, 1553.75}, {2422.75, 4161.25}, {5030.25, 4161.25}},
     1770.875,
     901.875,
     5682.125,
     4813.125},
    // W = 400, H = 600: ry; u = v = 1738.333...; anchors 1, 2, 3 down the left column top, bottom,
    // middle, then 4, 5, 6 on the right middle, top, bottom
    {"6",
     5215.0 / 600,
     {{3726.5 - 5215.0 / 6, 2857.5 - 5215.0 / 3},
      {3726.5 - 5215.0 / 6, 2857.5 + 5215.0 / 3},
      {3726.5 - 5215.0 / 6, 2857.5},
      {3726.5 + 5215.0 / 6, 2857.5},
      {3726.5 + 5215.0 / 6, 2857.5 - 5215.0 / 3},
      {3726.5 + 5215.0 / 6, 2857.5 + 5215.0 / 3}},
     2422.75,
     2857.5 - 5215.0 / 3 - 5215.0 / 12,
     5030.25,
     2857.5 + 5215.0 / 3 + 5215.0 / 12},
    // W = H = 600: ry = 8.691666... governs; the ring of eight without its centre
    {"8",
     5215.0 / 600,
     {{3726.5 - 5215.0 / 3, 2857.5 - 5215.0 / 3},
      {3726.5 - 5215.0 / 3, 2857.5 + 5215.0 / 3},
      {3726.5 - 5215.0 / 3, 2857.5},
      {3726.5 + 5215.0 / 3, 2857.5},
      {3726.5 + 5215.0 / 3, 2857.5 - 5215.0 / 3},
      {3726.5 + 5215.0 / 3, 2857.5 + 5215.0 / 3},
      {3726.5, 2857.5 - 5215.0 / 3},
      {3726.5, 2857.5 + 5215.0 / 3}},
     3726.5 - 5215.0 / 3 - 5215.0 / 12,
     2857.5 - 5215.0 / 3 - 5215.0 / 12,
     3726.5 + 5215.0 / 3 + 5215.0 / 12,
     2857.5 + 5215.0 / 3 + 5215.0 / 12},
};

TEST_P(PlanDrawing, EachLayoutItsCirclesAndSolidSides) {
    for (const LayoutCase& c : layouts) {
        SCOPED_TRACE(std::string("n = ") + c.n);
        group(c.n, {"100", "100", "100", "100"}, "200", "200");
        designer::results::disegna_ancoraggi_risultati(program);
        const Drawn d = drawnOn(verification().Picture1);
        ASSERT_EQ(d.circles.size(), c.centres.size());
        for (std::size_t i = 0; i < c.centres.size(); ++i) {
            EXPECT_NEAR(d.circles[i].x, c.centres[i].first, tol) << "anchor " << i + 1;
            EXPECT_NEAR(d.circles[i].y, c.centres[i].second, tol) << "anchor " << i + 1;
            EXPECT_NEAR(d.circles[i].radius, 8 * c.k, tol);
            EXPECT_EQ(d.circles[i].width, 3);
        }
        ASSERT_EQ(d.lines.size(), 4u);
        const double Y4 = std::nearbyint(c.Y3);
        const double expected[4][4] = {{c.X1, c.Y1, c.X1, c.Y3},
                                       {c.X1, c.Y1, c.X2, c.Y1},
                                       {c.X2, c.Y1, c.X2, Y4},
                                       {c.X1, c.Y3, c.X2, Y4}};
        for (int side = 0; side < 4; ++side) {
            const forms::DrawnLine& l = d.lines[side];
            EXPECT_NEAR(l.x1, expected[side][0], tol) << "side " << side;
            EXPECT_NEAR(l.y1, expected[side][1], tol) << "side " << side;
            EXPECT_NEAR(l.x2, expected[side][2], tol) << "side " << side;
            EXPECT_NEAR(l.y2, expected[side][3], tol) << "side " << side;
            EXPECT_EQ(l.color, blue);
            EXPECT_EQ(l.width, 3);
            EXPECT_EQ(l.style, forms::LineStyle::Solid);
        }
    }
}

TEST_P(PlanDrawing, CaptionsOfTheOutlineAndTheAnchors) {
    group("4", {"100", "100", "100", "100"}, "200", "200");
    designer::results::disegna_ancoraggi_risultati(program);
    const char* corners[] = {"1770,875", "901,875",  "5682,125", "901,875",
                             "1770,875", "4813,125", "5682,125", "4813"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(caption(97 + i), number(corners[i])) << "Label" << 97 + i;
    const std::pair<int, const char*> anchors[] = {
        {105, "2422,75"}, {106, "1553,75"}, {107, "5030,25"}, {108, "1553,75"},
        {109, "2422,75"}, {111, "4161,25"}, {112, "5030,25"}, {113, "4161,25"},
        {114, ""},        {116, "0"},       {117, ""},        {118, "0"},
        {119, ""},        {120, "0"},       {122, ""},        {124, "0"}};
    for (const auto& [label, text] : anchors)
        EXPECT_EQ(caption(label), number(text)) << "Label" << label;
    // The other windows' drawing keeps the bottom corner exact.
    designer::results::disegna_ancoraggi(program);
    EXPECT_EQ(caption(104), number("4813,125"));
    EXPECT_EQ(caption(102), number("4813,125"));
}

TEST_P(PlanDrawing, SidesWithoutAnEdgeDashedAtTheMargin) {
    // Two anchors, s1 = 200, edges only above and below: W = 2 s1 = 400, k = 17.3825; the anchors
    // span the middle half of the width between the margins.
    group("2", {"0", "100", "0", "100"}, "200", "200");
    designer::results::disegna_ancoraggi_risultati(program);
    const Drawn d = drawnOn(verification().Picture1);
    ASSERT_EQ(d.circles.size(), 2u);
    EXPECT_NEAR(d.circles[1].x - d.circles[0].x, (7453 - 500) / 2.0, tol);
    ASSERT_EQ(d.lines.size(), 4u);
    // The left side takes the rounded bottom corner: 2857.5 + 869.125 = 3726.625 -> 3727.
    const double expected[4][4] = {{250, 1988.375, 250, 3727},
                                   {250, 1988.375, 7203, 1988.375},
                                   {7203, 1988.375, 7203, 3727},
                                   {250, 3727, 7203, 3727}};
    const bool dashed[] = {true, false, true, false};
    for (int side = 0; side < 4; ++side) {
        const forms::DrawnLine& l = d.lines[side];
        EXPECT_NEAR(l.x1, expected[side][0], tol) << side;
        EXPECT_NEAR(l.y1, expected[side][1], tol) << side;
        EXPECT_NEAR(l.x2, expected[side][2], tol) << side;
        EXPECT_NEAR(l.y2, expected[side][3], tol) << side;
        EXPECT_EQ(l.width, dashed[side] ? 1 : 3) << side;
        EXPECT_EQ(l.style, dashed[side] ? forms::LineStyle::Dash : forms::LineStyle::Solid) << side;
    }
    EXPECT_EQ(caption(102), "3727");
    designer::results::disegna_ancoraggi(program);
    EXPECT_EQ(caption(102), number("3726,625"));
}

TEST_P(PlanDrawing, WithoutADiameterTheOutlineAndCaptionsAlone) {
    group("4", {"100", "100", "100", "100"}, "200", "200", "Scegliere dall'elenco");
    designer::results::disegna_ancoraggi_risultati(program);
    const Drawn d = drawnOn(verification().Picture1);
    EXPECT_TRUE(d.circles.empty());
    EXPECT_EQ(d.lines.size(), 4u);
    EXPECT_EQ(caption(97), number("1770,875"));
    EXPECT_EQ(caption(105), number("2422,75"));
}

TEST_P(PlanDrawing, OneAnchorWithoutEdgesAtTheFallbackScale) {
    group("1", {"0", "0", "0", "0"}, "", "", "20");
    designer::results::disegna_ancoraggi_risultati(program);
    const Drawn d = drawnOn(verification().Picture1);
    ASSERT_EQ(d.circles.size(), 1u);
    EXPECT_NEAR(d.circles[0].radius, 10 * 20, tol); // 20 twips per mm
    for (const forms::DrawnLine& l : d.lines)
        EXPECT_EQ(l.style, forms::LineStyle::Dash);
    EXPECT_EQ(caption(97), "250");
    EXPECT_EQ(caption(104), "5465");
}

TEST_P(PlanDrawing, RedrawnFromTheOtherWindowsOnlyWhileAResultIsShown) {
    group("4", {"100", "100", "100", "100"}, "200", "200");
    auto& picture = verification().Picture1;
    auto& certification = program.form("Ancoraggi8");
    auto& loadsWindow = program.form<designer::results::Soll>();
    certification.MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(picture.canvas().items().empty());
    // A verification has shown its steel shear ratio: passing over a detail window brings the plan back.
    verification().betaV_acciaio.setText(number("0,50"));
    certification.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(drawnOn(picture).circles.size(), 4u);
    picture.canvas().cls();
    loadsWindow.Frame3.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(drawnOn(picture).circles.size(), 4u);
    EXPECT_EQ(caption(104), number("4813,125"));
    picture.canvas().cls();
    program.form("Ancoraggi2").control("Frame7").MouseMove(0, 0, 10, 10);
    EXPECT_EQ(drawnOn(picture).lines.size(), 4u);
    verification().MouseMove(0, 0, 10, 10);
    EXPECT_EQ(caption(104), "4813");
    // The main window redraws only a verification window on screen that shows its tension ratio.
    auto& main = program.form("MDIForm1");
    picture.canvas().cls();
    verification().show();
    main.MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(picture.canvas().items().empty());
    verification().betaN_acciaio.setText(number("0,20"));
    main.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(drawnOn(picture).circles.size(), 4u);
    // A changed edge distance clears the results and the plan; passing over draws nothing more.
    input().c1.setText("150");
    EXPECT_EQ(verification().betaV_acciaio.text(), "");
    EXPECT_TRUE(picture.canvas().items().empty());
    certification.MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(picture.canvas().items().empty());
}

// The words of the plan, in both languages, clear of every line, anchor and other word and inside
// the picture: a member seven times as high as wide, whose spacing has no room beside the anchors;
// a rod with every edge; a group wide and flat; rings of anchors with every edge near.
TEST_P(PlanDrawing, WordsClearOfTheLinesTheAnchorsAndEachOther) {
    struct Design {
        const char* what;
        const char* n;
        std::array<const char*, 4> c;
        const char *s1, *s2, *d;
    };
    const Design designs[] = {
        {"three rods in a tall member", "3", {"100", "500", "100", "500"}, "100", "100", "20"},
        {"one rod with every edge", "1", {"60", "80", "100", "120"}, "100", "100", "12"},
        {"two rods wide apart", "2", {"50", "50", "50", "50"}, "1000", "100", "16"},
        {"four rods, edges near", "4", {"40", "40", "40", "40"}, "80", "80", "16"},
        {"six rods, edges near", "6", {"40", "40", "40", "40"}, "100", "80", "16"},
        {"eight rods, edges near", "8", {"40", "40", "40", "40"}, "80", "80", "16"},
        {"eight rods without edges", "8", {"0", "0", "0", "0"}, "100", "100", "16"},
    };
    for (const Design& design : designs)
        for (const int lingua : {common::Italian, common::English}) {
            SCOPED_TRACE(std::string(design.what) + (lingua == common::Italian ? ", Italian" : ", English"));
            common::lingua(program) = lingua;
            group(design.n, design.c, design.s1, design.s2, design.d);
            designer::results::disegna_ancoraggi_risultati(program);
            expectPlanWordsClear(verification().Picture1);
        }
}

} // namespace
