// The keyboard scrolls the main window's document area through the desktop view, in each of the
// three window programs with its windows open as a user opens them, on a 1366 x 768 and a
// 1920 x 1080 screen: the windows that the user's clicks open stay in front of the input window;
// the page and arrow keys, pressed in any window once the user has clicked it, move the area by one
// step and leave that window in front, also from a box; and the area goes far enough to show every
// window down to its bottom and right edges.
#include "platform/qt/control_view.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"
#include "scripted_program.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace tenacor::qt {
namespace {

namespace fs = std::filesystem;

struct ProgramCase {
    const char* program;
    const char* scriptFolder; // of the parts that the setup includes, under the source folder
    const char* setup;
    // The buttons that the user then clicks to open the details and the loads.
    std::vector<const char*> openers;
    // The windows of the document area that the buttons open, then those on screen from the start,
    // the input window last: a click on the input or the verification window puts the details away.
    std::vector<const char*> opened;
    std::vector<const char*> standing;
    bool belowTheEdgeOnTheLargeScreen; // something lies below the area's edge at 1920 x 1080 too
};

const ProgramCase programs[] = {
    {"designer",
     "tests/designer/verification/scripts",
     // One M12 rod with tension, shear and the seismic verification: every detail window.
     "include parts/anchor_M12_it_en.fsi\n"
     "click Ancoraggi1.Check3\n"
     "choose Ancoraggi1.Combo8 Without edge reinforcement\n"
     "choose Ancoraggi1.Combo5 Tenacor RX 720\n"
     "choose Ancoraggi1.Combo9 24°C/40°C\n"
     "choose Ancoraggi1.Combo10 Dry and wet concrete\n"
     "choose Ancoraggi1.Combo12 class 5.8\n"
     "choose Ancoraggi1.Combo1 12\n"
     "set Ancoraggi1.Text58 5\n"
     "click Ancoraggi3.Command1\n",
     {"Ancoraggi3.Command4", "Ancoraggi8.Command10"},
     {"Soll", "Ancoraggi8", "Ancoraggi4", "Ancoraggi2", "Ancoraggi6", "Ancoraggi7"},
     {"Ancoraggi3", "Ancoraggi1"},
     false},
    {"rebar",
     "tests/rebar/scripts",
     "lang 1\n"
     "include serviceability_joint_en.part\n"
     "click Riprese1.Command1\n",
     {"Riprese1.Command3"},
     {"Risultatisup", "Risultatiinf", "DatiCertR"},
     {"Riprese1"},
     false},
    {"masonry",
     "tests/masonry/scripts",
     // Four rods in solid brick with tension and shear: both detail windows.
     "lang 1\n"
     "start\n"
     "set Muratura.Text50 100\n"
     "set Muratura.Text54 200\n"
     "set Muratura.Text20 50\n"
     "set Muratura.Text55 20\n"
     "set Muratura.Text3 1\n"
     "set Muratura.Text58 2\n"
     "click Muratura.Command10\n",
     {"Muratura.Command4", "Ancoraggi88.Command10"},
     {"Soll", "Ancoraggi88", "Ancoraggi44", "Ancoraggi22"},
     {"Ancoraggi33", "Muratura"},
     true},
};

struct Screen {
    int width, height; // pixels
};

void settle() {
    testing::settleEvents();
}

class DocumentScrolling : public ::testing::TestWithParam<std::tuple<ProgramCase, Screen>> {
protected:
    void SetUp() override {
        const auto& [program, screen] = GetParam();
        const std::string failed = scripted.start(program.program,
                                                  "screen " + std::to_string(screen.width) + "x" +
                                                      std::to_string(screen.height) + "\n" + program.setup,
                                                  fs::path(TENACOR_SOURCE_FOLDER) / program.scriptFolder);
        ASSERT_EQ(failed, "");
        area = scripted.view->viewOf(scripted.program().form("MDIForm1"))->documentArea();
        ASSERT_NE(area, nullptr);
        for (const char* opener : program.openers) {
            const std::string target = opener;
            const std::size_t dot = target.find('.');
            forms::Form& window = scripted.program().form(target.substr(0, dot));
            const forms::Control& button = window.control(target.substr(dot + 1));
            QTest::mouseClick(scripted.view->viewOf(window)->viewOf(button)->widget(), Qt::LeftButton);
            settle();
        }
    }

    FormView* viewOf(const char* window) const {
        return scripted.view->viewOf(scripted.program().form(window));
    }
    // The windows of the document area from the one behind all others to the one in front.
    std::vector<QMdiSubWindow*> stacking() const {
        const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::StackingOrder);
        return {order.begin(), order.end()};
    }
    // Where the keys go: the focus of the main window.
    QWidget* keyTarget() const { return area->window()->focusWidget(); }

    testing::ScriptedProgram scripted;
    QMdiArea* area = nullptr;
};

// The windows that the buttons opened stand in front of those that were there before, and the keys
// leave them there.
TEST_P(DocumentScrolling, OpenedWindowsStayInFront) {
    const ProgramCase& program = std::get<0>(GetParam());
    const std::vector<QMdiSubWindow*> order = stacking();
    const auto place = [&](const char* name) {
        return std::find(order.begin(), order.end(), viewOf(name)->window()) - order.begin();
    };
    for (const char* opened : program.opened)
        for (const char* standing : program.standing)
            EXPECT_GT(place(opened), place(standing)) << opened << " over " << standing;
    EXPECT_EQ(area->activeSubWindow(), order.back());
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up}) {
        QTest::keyClick(keyTarget(), key);
        settle();
    }
    EXPECT_EQ(stacking(), order);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

TEST_P(DocumentScrolling, PageKeysMoveTheAreaAndLeaveTheWindowInFront) {
    const auto& [program, screen] = GetParam();
    QScrollBar* bar = area->verticalScrollBar();
    // Where nothing lies below the edge of the area, the keys move nothing.
    if (screen.height < 1080 || program.belowTheEdgeOnTheLargeScreen) {
        ASSERT_GT(bar->maximum(), 0);
    }
    const int page = std::min(bar->pageStep(), bar->maximum());
    const int line = std::min(bar->singleStep(), bar->maximum());
    std::vector<const char*> windows = program.opened;
    windows.insert(windows.end(), program.standing.begin(), program.standing.end());
    for (const char* name : windows) {
        SCOPED_TRACE(name);
        FormView* window = viewOf(name);
        ASSERT_TRUE(window->window()->isVisible());
        // A click on the face of the window, where no control is, brings it in front.
        QTest::mouseClick(window->surface(), Qt::LeftButton, {}, QPoint(1, 1));
        settle();
        EXPECT_EQ(area->activeSubWindow(), window->window());
        const std::vector<QMdiSubWindow*> order = stacking();
        EXPECT_EQ(order.back(), window->window());

        // Then from the window itself and from the first box of it that can hold the focus.
        std::vector<QWidget*> targets = {keyTarget()};
        for (forms::Control* c : scripted.program().form(name).controls())
            if (c->kind() == forms::ControlKind::TextBox && c->shown() && c->usable()) {
                targets.push_back(window->viewOf(*c)->focusWidget());
                break;
            }
        for (QWidget* target : targets) {
            SCOPED_TRACE(target->metaObject()->className());
            if (target != targets.front()) {
                QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(1, 1));
                settle();
            }
            bar->setValue(0);
            // One step per key: the area does not move a second time by itself.
            const struct {
                Qt::Key key;
                int value;
            } steps[] = {
                {Qt::Key_PageDown, page}, {Qt::Key_PageUp, 0}, {Qt::Key_Down, line}, {Qt::Key_Up, 0}};
            for (const auto& step : steps) {
                QTest::keyClick(keyTarget(), step.key);
                settle();
                EXPECT_EQ(bar->value(), step.value) << step.key;
            }
            EXPECT_EQ(stacking(), order);
            EXPECT_EQ(area->activeSubWindow(), window->window());
            EXPECT_EQ(scripted.program().focusedForm(), &scripted.program().form(name));
        }
    }
}

TEST_P(DocumentScrolling, TheAreaReachesEveryWindowWhole) {
    const QRect viewport = area->viewport()->rect();
    // The places of the windows on screen with the area scrolled to its start or to its end.
    const auto placesAt = [&](bool end) {
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
            bar->setValue(end ? bar->maximum() : bar->minimum());
        settle();
        std::vector<QRect> places;
        for (QMdiSubWindow* w : area->subWindowList())
            if (w->isVisible()) places.push_back(w->geometry());
        return places;
    };
    for (const QRect& place : placesAt(false)) {
        EXPECT_GE(place.top(), viewport.top());
        EXPECT_GE(place.left(), viewport.left());
    }
    for (const QRect& place : placesAt(true)) {
        EXPECT_LE(place.bottom(), viewport.bottom());
        EXPECT_LE(place.right(), viewport.right());
    }
    // The main window itself stays within the screen.
    const auto& [program, screen] = GetParam();
    EXPECT_LE(area->window()->width(), screen.width) << program.program;
    EXPECT_LE(area->window()->height(), screen.height) << program.program;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<ProgramCase, Screen>>& info) {
    const auto& [program, screen] = info.param;
    return std::string(program.program) + "_" + std::to_string(screen.width) + "x" +
           std::to_string(screen.height);
}

INSTANTIATE_TEST_SUITE_P(Programs, DocumentScrolling,
                         ::testing::Combine(::testing::ValuesIn(programs),
                                            ::testing::Values(Screen{1366, 768}, Screen{1920, 1080})),
                         caseName);

} // namespace
} // namespace tenacor::qt
