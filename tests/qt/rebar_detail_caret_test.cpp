// The rebar detail windows are read-only: after the user's keys there (the scrolling keys and Tab),
// whatever holds the focus shows no blinking caret and takes no typing.
#include "platform/qt/control_view.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_view.h"
#include "scripted_program.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace tenacor::qt {
namespace {

// Pictures of the widget over a whole blink of the caret: all alike when none blinks.
bool blinks(QWidget& widget) {
    const QImage first = widget.grab().toImage();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < QApplication::cursorFlashTime()) {
        QApplication::processEvents();
        if (widget.grab().toImage() != first) return true;
        QTest::qWait(50);
    }
    return false;
}

TEST(RebarDetails, NoCaretAndNoTypingAfterTheKeys) {
    testing::ScriptedProgram scripted;
    ASSERT_EQ(scripted.start("rebar",
                             "screen 1366x768\nlang 1\ninclude serviceability_joint_en.part\n"
                             "click Riprese1.Command1\n",
                             std::filesystem::path(TENACOR_SOURCE_FOLDER) / "tests/rebar/scripts"),
              "");
    forms::Form& input = scripted.program().form("Riprese1");
    QTest::mouseClick(scripted.view->viewOf(input)->viewOf(input.control("Command3"))->widget(),
                      Qt::LeftButton);
    testing::settleEvents();
    for (const char* name : {"Risultatisup", "Risultatiinf", "DatiCertR"}) {
        SCOPED_TRACE(name);
        forms::Form& window = scripted.program().form(name);
        ASSERT_TRUE(window.visible());
        std::vector<std::string> texts;
        for (const forms::Control* c : window.controls())
            texts.push_back(c->text());
        QTest::mouseClick(scripted.view->viewOf(window)->surface(), Qt::LeftButton, {}, QPoint(1, 1));
        testing::settleEvents();
        for (const Qt::Key key :
             {Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            testing::settleEvents();
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            QTest::keyClicks(focused, "7x");
            testing::settleEvents();
        }
        EXPECT_FALSE(blinks(*QApplication::focusWidget()))
            << QApplication::focusWidget()->metaObject()->className();
        std::vector<std::string> after;
        for (const forms::Control* c : window.controls())
            after.push_back(c->text());
        EXPECT_EQ(after, texts);
    }
}

} // namespace
} // namespace tenacor::qt
