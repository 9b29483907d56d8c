// A picture box paints its display list where the drawing routines put it: in its own scale,
// inside its border, with the widths, dash styles and colours they chose.
#include "platform/qt/picture_painter.h"
#include "window_view_fixture.h"

#include <QImage>
#include <QPainter>

namespace tenacor::qt::testing {
namespace {

using namespace tenacor::forms;

class PicturePainting : public WindowViewTest {
protected:
    // The picture's client area as the user sees it (the border is two pixels a side).
    QImage clientArea() {
        settle();
        const QImage face = controlView(window->Picture1)->widget()->grab().toImage();
        return face.copy(2, 2, 100, 100);
    }
    static bool near(const QImage& image, int x, int y, QColor color) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(x + dx, y + dy) == color) return true;
        return false;
    }
};

TEST_F(PicturePainting, LineAndCircleLandWhereTheScaleSays) {
    Canvas& canvas = window->Picture1.canvas();
    window->Picture1.setBackColor(colors::white);
    canvas.scale(-50, 50, 50, -50); // origin in the middle, y upwards, one unit a pixel
    canvas.drawWidth = 3;
    canvas.line(-40, 30, 40, 30, colors::red);
    canvas.drawWidth = 1;
    canvas.circle(0, 0, 20, rgb(0, 0, 255));
    const QImage image = clientArea();

    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
    // The line is 3 pixels thick at y = 30 above the middle: pixel rows 19 to 21.
    for (const int x : {12, 50, 88}) {
        EXPECT_EQ(image.pixelColor(x, 19), red) << x;
        EXPECT_EQ(image.pixelColor(x, 21), red) << x;
        EXPECT_EQ(image.pixelColor(x, 23), white) << x;
    }
    EXPECT_EQ(image.pixelColor(5, 20), white); // before its start
    // The circle around the middle, radius 20 pixels.
    EXPECT_TRUE(near(image, 70, 50, blue));
    EXPECT_TRUE(near(image, 30, 50, blue));
    EXPECT_TRUE(near(image, 50, 30, blue));
    EXPECT_TRUE(near(image, 50, 70, blue));
    EXPECT_EQ(image.pixelColor(50, 50), white);
    EXPECT_EQ(image.pixelColor(62, 62), white); // inside the circle, off its outline
    EXPECT_EQ(image.pixelColor(67, 67), white); // outside it, inside its square
}

TEST_F(PicturePainting, DashedLinesHaveGapsAndWideLinesDoNot) {
    Canvas& canvas = window->Picture1.canvas();
    window->Picture1.setBackColor(colors::white);
    canvas.drawStyle = LineStyle::Dash;
    canvas.line(0, 300, 1500, 300); // twips: pixel row 20
    canvas.drawWidth = 2;
    canvas.line(0, 900, 1500, 900); // pixel rows 60 and 61, solid though dashed
    const QImage image = clientArea();

    int inked = 0;
    int wideInked = 0;
    for (int x = 0; x < 100; ++x) {
        inked += image.pixelColor(x, 20) == QColor(Qt::black) ? 1 : 0;
        wideInked += image.pixelColor(x, 60) == QColor(Qt::black) ? 1 : 0;
    }
    EXPECT_GT(inked, 30);
    EXPECT_LT(inked, 90);
    EXPECT_EQ(wideInked, 100);
}

TEST_F(PicturePainting, PrintedTextStartsAtTheCurrentPoint) {
    Canvas& canvas = window->Picture1.canvas();
    window->Picture1.setBackColor(colors::white);
    canvas.font = fontOf("Arial", 12, true);
    canvas.currentX = 600; // twips: 40 pixels
    canvas.currentY = 750; // 50 pixels
    canvas.print("M");
    const QImage image = clientArea();

    QRect inked;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.pixelColor(x, y).lightness() < 128) inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_NEAR(inked.left(), 41, 2);
    EXPECT_GE(inked.top(), 50);
    EXPECT_LE(inked.bottom(), 50 + 16);
}

TEST_F(PicturePainting, ClearingTheDrawingRepaintsTheBackColourOnly) {
    window->Picture1.setBackColor(colors::yellow);
    window->Picture1.canvas().line(0, 0, 1500, 1500, colors::black, BoxMode::FilledBox);
    EXPECT_EQ(clientArea().pixelColor(50, 50), QColor(Qt::black));
    window->Picture1.canvas().cls();
    EXPECT_EQ(clientArea().pixelColor(50, 50), QColor(255, 255, 0));
}

} // namespace
} // namespace tenacor::qt::testing
