// Drawing in a picture box: routines draw in their own scale, the display list holds twips.
#include "forms_test_window.h"

#include <gtest/gtest.h>

using namespace tenacor::forms;
using namespace tenacor::forms::testing;

namespace {

// WindowFixture is a base, so its window exists before the members below; picture must stay
// declared ahead of canvas, which is taken from it.
struct CanvasTest : ::testing::Test, WindowFixture {
    PictureBox& picture = window().add<PictureBox>("Picture1");
    Canvas& canvas = picture.canvas();
    void SetUp() override {
        // With no border the full 3000 by 2000 twips is drawing area, which the exact mapping in
        // the custom scale test relies on.
        picture.setBorder(false);
        picture.move(0, 0, 3000, 2000);
    }
};

TEST_F(CanvasTest, DefaultScaleIsTwips) {
    canvas.line(100, 200, 1100, 200);
    const auto& line = std::get<DrawnLine>(canvas.items().at(0));
    EXPECT_DOUBLE_EQ(line.x1, 100);
    EXPECT_DOUBLE_EQ(line.y1, 200);
    EXPECT_DOUBLE_EQ(line.x2, 1100);
    // A line leaves the current point at its end, so x is 1100 and not the start's 100.
    EXPECT_EQ(canvas.currentX, 1100);
}

TEST_F(CanvasTest, CustomScaleWithUpwardAxisMapsToTwips) {
    // 300 mm wide, 200 mm high, origin at the centre, y upwards.
    canvas.scale(-150, 100, 150, -100);
    canvas.line(-150, 100, 150, -100);
    canvas.circle(0, 0, 15, colors::red);
    // Each axis maps linearly: x = (150 + 150) * 10 = 3000, and y counts down from the top value
    // 100, so -100 gives (100 + 100) * 10 = 2000.
    const auto& line = std::get<DrawnLine>(canvas.items().at(0));
    EXPECT_DOUBLE_EQ(line.x1, 0);
    EXPECT_DOUBLE_EQ(line.y1, 0);
    EXPECT_DOUBLE_EQ(line.x2, 3000);
    EXPECT_DOUBLE_EQ(line.y2, 2000);
    const auto& circle = std::get<DrawnCircle>(canvas.items().at(1));
    EXPECT_DOUBLE_EQ(circle.x, 1500);
    EXPECT_DOUBLE_EQ(circle.y, 1000);
    EXPECT_DOUBLE_EQ(circle.radius, 150); // 15 mm at 10 twips a millimetre
    EXPECT_EQ(circle.color, colors::red);
}

TEST_F(CanvasTest, PrintWritesAtTheCurrentPointAndMovesDown) {
    canvas.font.size = 10; // 240 twips a line in the headless metrics
    canvas.currentX = 300;
    canvas.currentY = 400;
    canvas.print("s1 = 120");
    const auto& text = std::get<DrawnText>(canvas.items().at(0));
    EXPECT_DOUBLE_EQ(text.x, 300);
    EXPECT_DOUBLE_EQ(text.y, 400);
    EXPECT_EQ(text.text, "s1 = 120");
    // Printing returns x to 0, not to the 300 it began at, so a caller writing an indented column
    // sets currentX before each line; y becomes 400 + 240.
    EXPECT_DOUBLE_EQ(canvas.currentX, 0);
    EXPECT_DOUBLE_EQ(canvas.currentY, 640);
}

TEST_F(CanvasTest, ClsEmptiesTheListAndNotifiesTheView) {
    int drawn = 0;
    // The comparison adds 1 for a Drawing change and 0 for other properties.
    picture.Changed += [&](Property p) { drawn += p == Property::Drawing; };
    canvas.drawWidth = 3;
    canvas.drawStyle = LineStyle::Dash;
    canvas.line(0, 0, 10, 10, std::nullopt, BoxMode::Box);
    // This refers into the display list, so its fields are read before cls empties it.
    const auto& box = std::get<DrawnLine>(canvas.items().at(0));
    EXPECT_EQ(box.width, 3);
    EXPECT_EQ(box.style, LineStyle::Dash);
    EXPECT_EQ(box.box, BoxMode::Box);
    canvas.cls();
    EXPECT_TRUE(canvas.items().empty());
    // One notice comes from the line and one from cls; setting the width and style adds none.
    EXPECT_EQ(drawn, 2);
}

} // namespace
