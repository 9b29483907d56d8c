// The Tab keys of the rebar input window through the desktop view: pressed on the widget that has
// Qt's focus, they walk the same stops as under the headless windows, skipping the boxes that an
// open advanced-option panel covers, and Qt's focus follows the model's. Shift+Tab from the panel's
// "+" button comes back to the top cover, not to the bottom cover under the panel, and what is
// typed there goes into the top cover.
#include "platform/qt/control_view.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"
#include "rebar/input/riprese1.h"
#include "scripted_program.h"
#include "tests/rebar/tab_chains.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tenacor::qt {
namespace {

void settle() {
    testing::settleEvents();
}

class RebarTabChain : public ::testing::Test {
protected:
    void SetUp() override {
        // Covers and alpha_3 in range, so that leaving them says nothing.
        ASSERT_EQ(scripted.start("rebar", "screen 1920x1080\nlang 1\nstart\n"
                                          "set Riprese1.Text24 30\nset Riprese1.Text32 30\n"
                                          "set Riprese1.Text10 30\nset Riprese1.Text38 30\n"),
                  "");
        w = &scripted.program().form<rebar::input::Riprese1>();
        for (forms::TextBox* alpha3 : {&w->alfa3sup, &w->alfa3inf, &w->Ealfa3sup, &w->Ealfa3inf})
            alpha3->setText("1");
    }

    QWidget* widgetOf(const forms::Control& control) const {
        return scripted.view->viewOf(*w)->viewOf(control)->focusWidget();
    }
    void click(const forms::Control& control) {
        QTest::mouseClick(widgetOf(control), Qt::LeftButton, {}, QPoint(2, 2));
        settle();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
    }

    testing::ScriptedProgram scripted;
    rebar::input::Riprese1* w = nullptr;
};

TEST_F(RebarTabChain, TabWalksOnlyTheControlsInView) {
    for (const tenacor::testing::RebarTabChain& c : tenacor::testing::rebarTabChains()) {
        SCOPED_TRACE(std::string("new bars' options ") + forms::boolText(c.newBarsOptions) +
                     ", existing bars' options " + forms::boolText(c.existingBarsOptions));
        if (w->Frame9.visible() != c.newBarsOptions) click(w->Command5);
        if (w->Frame10.visible() != c.existingBarsOptions) click(w->Command7);
        click(w->csup);
        ASSERT_EQ(w->activeControl(), &w->csup);
        std::vector<std::string> chain = {"Text24"};
        while (chain.size() < c.chain.size()) {
            press(Qt::Key_Tab);
            const forms::Control* focused = w->activeControl();
            ASSERT_NE(focused, nullptr);
            chain.push_back(focused->name());
            EXPECT_EQ(QApplication::focusWidget(), widgetOf(*focused)) << focused->name();
        }
        EXPECT_EQ(chain, c.chain);
    }
}

TEST_F(RebarTabChain, ShiftTabFromThePanelButtonSkipsTheCoveredCover) {
    click(w->Command5);
    ASSERT_TRUE(w->Frame9.visible());
    ASSERT_EQ(w->activeControl(), &w->Command5);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(w->activeControl(), &w->csup);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "45");
    settle();
    EXPECT_EQ(w->csup.text(), "45");
    EXPECT_EQ(w->cinf.text(), "30");
}

// A panel over the middle of a box leaves its top edge in sight; a click there moves no focus.
TEST_F(RebarTabChain, AClickOnTheEdgeOfACoveredBoxLeavesTheFocusWhereItWas) {
    click(w->ssup);
    ASSERT_EQ(w->activeControl(), &w->ssup);
    // The top cover stands at 1995 to 2355 twips of its frame: its middle lies under the panel.
    w->Frame9.move(0, 2100, w->Frame9.width(), w->Frame9.height());
    w->Frame9.setVisible(true);
    click(w->csup);
    EXPECT_EQ(w->activeControl(), &w->ssup);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(w->ssup));
}

// A routine that opens the panel while the bottom cover has the focus takes the focus from it: the
// keys typed afterwards change nothing under the panel, on screen or in the model.
TEST_F(RebarTabChain, KeysNeverReachTheBoxAPanelOpenedOver) {
    click(w->cinf);
    ASSERT_EQ(w->activeControl(), &w->cinf);
    w->Frame9.setVisible(true);
    settle();
    EXPECT_EQ(w->activeControl(), nullptr);
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(w->cinf));
    for (const Qt::Key key : {Qt::Key_7, Qt::Key_Backspace, Qt::Key_Delete})
        press(key);
    // Keys that the widget handles itself come back to the model as an edit, which it refuses.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Delete);
    settle();
    EXPECT_EQ(w->cinf.text(), "30");
    EXPECT_EQ(edit->text().toStdString(), "30");
}

} // namespace
} // namespace tenacor::qt
