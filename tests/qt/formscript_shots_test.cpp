// The driver's desktop run: a script that shows the demo window leaves a picture of it in which
// its controls are at their places.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The demo window's client area is 7200 x 5400 twips, 480 x 360 pixels, under a caption bar and
// a menu bar, inside a frame of three pixels.
constexpr int frame = 3;
constexpr int clientWidth = 480;
constexpr int clientHeight = 360;

TEST(FormscriptShots, TheDemoWindowPictureShowsItsControlsAtTheirPlaces) {
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    QProcess formscript;
    formscript.start(FORMSCRIPT_PROGRAM, {"--program", "demo", "--qt", "--shots", shots.path(),
                                          QStringLiteral(QT_FIXTURES) + "/demo_window.fs"});
    ASSERT_TRUE(formscript.waitForFinished(-1));
    EXPECT_EQ(formscript.exitCode(), 0) << formscript.readAllStandardOutput().toStdString();

    const QImage picture(shots.filePath("prova.png"));
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.width(), clientWidth + 2 * frame);
    const int top = picture.height() - frame - clientHeight; // the client area's top row
    auto at = [&](int x, int y) { return picture.pixelColor(frame + x, top + y); };

    const QColor face(212, 208, 200), white(255, 255, 255), red(255, 0, 0);
    EXPECT_EQ(at(4, 4), face);     // the window's back colour
    EXPECT_EQ(at(120, 26), white); // Text1 at 1560, 240 twips: 104, 16 pixels, 97 x 21
    EXPECT_EQ(at(120, 58), white); // Text2 below it
    EXPECT_EQ(at(30, 335), face);  // Command1's face at 120, 4680 twips
    // Picture1's red circle: centre 1000, 700 twips inside the picture at 4440, 1800, radius 400.
    const int centreX = 296 + 2 + 67;
    const int centreY = 120 + 2 + 47;
    bool circle = false;
    for (int dx = -2; dx <= 2; ++dx)
        circle = circle || at(centreX + 27 + dx, centreY) == red;
    EXPECT_TRUE(circle);
    EXPECT_EQ(at(centreX, centreY), face); // the picture's back colour inside the circle
}

} // namespace
