// The plan as the report's chart draws it: each side drawn with an edge or without,
// each word held at the end that stands against a side, in the language's notation.
#include "common/language.h"
#include "common/plan_chart.h"

#include <gtest/gtest.h>

namespace {

using namespace tenacor;

// One anchor in a picture of 7453 x 5715 twips, an edge on the left at x = 2000 (c1 = 12.5) and
// none elsewhere: the other sides on the margins 250, 7203 and 5465.
common::PlanWordsInput oneAnchor() {
    common::PlanWordsInput in;
    in.width = 7453;
    in.height = 5715;
    in.anchors = {{3726.5, 2857.5}};
    in.radius = 400;
    in.left = 2000;
    in.top = 250;
    in.right = 7203;
    in.bottom = 5465;
    in.edges = {12.5, 0, 0, 0};
    in.edgeNames = {"c1", "c2", "c3", "c4"};
    return in;
}

TEST(PlanChart, EachSideIsDrawnWithAnEdgeOrWithout) {
    common::PlanWordsInput in = oneAnchor();
    in.edges = {12.5, 0, 0, 40};
    const auto values = common::planChartValues(in, common::English);
    // Left side points 1 and 2, top 3 and 4, right 5 and 6, bottom 7 and 8.
    const std::map<std::string, double> expected{
        {"edgeX1", 2000}, {"edgeY1", 250},  {"edgeX2", 2000}, {"edgeY2", 5465},
        {"edgeX7", 2000}, {"edgeY7", 5465}, {"edgeX8", 7203}, {"edgeY8", 5465},
        {"freeX3", 2000}, {"freeY3", 250},  {"freeX4", 7203}, {"freeY4", 250},
        {"freeX5", 7203}, {"freeY5", 250},  {"freeX6", 7203}, {"freeY6", 5465}};
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(values.numbers.count(name)) << name;
        EXPECT_EQ(values.numbers.at(name), value) << name;
    }
    // Each side in one style only, and no more points.
    for (const char* blank :
         {"freeX1", "freeX2", "edgeX3", "edgeX4", "edgeX5", "edgeX6", "freeX7", "freeX8", "edgeX9", "freeX9"})
        EXPECT_FALSE(values.numbers.count(blank)) << blank;
}

// Words 80 twips wide a character and 192 high (the headless measure of the plan's 8-point face),
// 60 twips from what they stand beside. "c1 = 12,5", 720 wide, goes outside the left edge, from
// 2000 - 60 - 720 = 1220 to 1940: held by its end. "c2: nessun bordo", 1280 wide, finds no room
// above the top side on the margin and stands below it, about the middle (2000 + 7203) / 2 =
// 4601.5 at 250 + 60 + 96 = 406. "c3: nessun bordo" ends 60 inside the right side, at 7143.
// "c4: nessun bordo" stands above the bottom side about the middle, at 5465 - 60 - 96 = 5309.
TEST(PlanChart, EachWordIsHeldByTheEndAgainstItsSideInTheLanguagesNotation) {
    const auto values = common::planChartValues(oneAnchor(), common::Italian);
    const struct {
        const char* text;
        std::string held;
        double x, y;
    } cases[] = {{"c1 = 12,5", "End", 1940, 2857.5},
                 {"c2: nessun bordo", "Mid", 4601.5, 406},
                 {"c3: nessun bordo", "End", 7143, 2857.5},
                 {"c4: nessun bordo", "Mid", 4601.5, 5309}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(values.texts.at("word" + n), c.text);
        ASSERT_TRUE(values.numbers.count("word" + c.held + "X" + n)) << c.text;
        EXPECT_DOUBLE_EQ(values.numbers.at("word" + c.held + "X" + n), c.x) << c.text;
        EXPECT_DOUBLE_EQ(values.numbers.at("word" + c.held + "Y" + n), c.y) << c.text;
        for (const std::string other : {"Start", "Mid", "End"}) {
            const bool given = values.numbers.count("word" + other + "X" + n) > 0;
            EXPECT_EQ(given, other == c.held) << c.text << " " << other;
        }
    }
    // No spacing without a second anchor; the note closes the words.
    EXPECT_EQ(values.texts.at("word5"), "Schema: bordi a ½ distanza (mm)");
    EXPECT_FALSE(values.texts.count("word6"));
}

} // namespace
