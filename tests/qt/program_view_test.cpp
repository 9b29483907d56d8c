// The windows of a program on the desktop: a view for each window as it loads (the registry
// makes them lazily) and none once it unloads, windows inside the main window where the model
// places them, the main window's menus, borderless and modal windows.
#include "platform/forms/forms.h"
#include "platform/headless/headless_services.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"
#include "tests/temporary_folder.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace tenacor::qt {
namespace {

using namespace tenacor::forms;

class ProgramViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.define("Principale", [](Program& p) {
            auto form = std::make_unique<Form>(p, "Principale");
            form->setMdiForm(true);
            form->setClientSize(9000, 6000);
            MenuItem& file = form->add<MenuItem>("File");
            file.setCaption("File");
            form->add<MenuItem>("Esci", &file).setCaption("Esci");
            return form;
        });
        program.define("Figlia", [](Program& p) {
            auto form = std::make_unique<Form>(p, "Figlia");
            form->setMdiChild(true);
            form->setClientSize(3000, 1500);
            form->move(1500, 750);
            form->add<TextBox>("Text1", nullptr, 1500, 120, 1200, 285);
            return form;
        });
        program.define("Inizio", [](Program& p) {
            auto form = std::make_unique<Form>(p, "Inizio");
            form->setBorderStyle(BorderStyle::None);
            form->setClientSize(9000, 5475);
            return form;
        });
        view = std::make_unique<ProgramView>(program, services.programFolder(), TwipsScale());
    }
    void TearDown() override { view.reset(); }
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The main window with its child 100 px from the left and 2000 px down, below the edge of a
    // document area of 600 x 400 px (less the menu bar).
    QMdiArea* areaWithChildFarBelow() {
        Form& main = program.form("Principale");
        main.show();
        Form& child = program.form("Figlia");
        child.show();
        child.move(1500, 30000);
        settle();
        return view->viewOf(main)->documentArea();
    }

    tenacor::testing::TemporaryFolder folder{"qt-program-view"};
    services::HeadlessServices services{folder.path(), services::RegionalFormat::italian(),
                                        services::languageItalian};
    Program program{services};
    std::unique_ptr<ProgramView> view;
};

TEST_F(ProgramViewTest, ChildWindowsSitInTheMainWindowWhereTheModelPlacesThem) {
    program.form("Principale").show();
    Form& child = program.form("Figlia");
    settle();
    FormView* main = view->viewOf(program.form("Principale"));
    FormView* inside = view->viewOf(child);
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(inside->insideMainWindow());
    EXPECT_TRUE(
        main->documentArea()->subWindowList().contains(static_cast<QMdiSubWindow*>(inside->window())));
    EXPECT_EQ(inside->window()->pos(), QPoint(100, 50));
    EXPECT_EQ(inside->surface()->size(), QSize(200, 100));
    EXPECT_TRUE(inside->window()->isVisible());

    child.move(3000, 1500);
    EXPECT_EQ(inside->window()->pos(), QPoint(200, 100));
    auto* frame = static_cast<QMainWindow*>(main->window());
    ASSERT_EQ(frame->menuBar()->actions().size(), 1);
    EXPECT_EQ(frame->menuBar()->actions().front()->text(), "File");
    // Only the main window is on the desktop by itself.
    EXPECT_EQ(view->visibleWindows(), std::vector<QWidget*>{frame});
}

TEST_F(ProgramViewTest, ChildWindowsLoadedBeforeTheMainWindowMoveIntoIt) {
    Form& child = program.form("Figlia");
    program.form("Principale").show();
    settle();
    ASSERT_NE(view->viewOf(child), nullptr);
    EXPECT_TRUE(view->viewOf(child)->insideMainWindow());
}

TEST_F(ProgramViewTest, WindowsGetAViewWhenTheyLoadAndLoseItWhenTheyUnload) {
    Form& first = program.form("Inizio");
    first.show();
    settle();
    ASSERT_NE(view->viewOf(first), nullptr);
    EXPECT_TRUE(view->viewOf(first)->window()->isVisible());

    program.unload(first);
    settle();
    EXPECT_EQ(view->viewOf(first), nullptr);
    EXPECT_TRUE(view->visibleWindows().empty());

    // Touched again, it is a new window with a view of its own.
    Form& again = program.form("Inizio");
    again.show();
    settle();
    ASSERT_NE(&again, &first);
    ASSERT_NE(view->viewOf(again), nullptr);
    EXPECT_EQ(view->visibleWindows().size(), 1u);
}

TEST_F(ProgramViewTest, StartPagesAreBorderlessAndModalWindowsBlockTheOthers) {
    Form& start = program.form("Inizio");
    start.setStartUpPosition(StartUpPosition::CenterScreen);
    start.show(true);
    settle();
    QWidget* frame = view->viewOf(start)->window();
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(frame->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(frame->size(), QSize(600, 365));
    // Centred on the screen, and the model learns where.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((frame->geometry().center() - screen.center()).manhattanLength(), 1);
    EXPECT_EQ(start.left(), frame->x() * 15);
}

TEST_F(ProgramViewTest, TheKeyboardScrollsTheDocumentAreaToAWindowBelowItsEdge) {
    QMdiArea* area = areaWithChildFarBelow();
    Form& main = program.form("Principale");
    Form& child = program.form("Figlia");
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);
    const QWidget* frame = view->viewOf(child)->window();
    const int top = frame->y();

    main.scrollDocumentArea(true, Form::ScrollStep::LineDown);
    settle();
    EXPECT_EQ(bar->value(), bar->singleStep());
    EXPECT_EQ(frame->y(), top - bar->singleStep());
    main.scrollDocumentArea(true, Form::ScrollStep::LineUp);
    main.scrollDocumentArea(true, Form::ScrollStep::PageDown);
    settle();
    EXPECT_EQ(bar->value(), bar->pageStep());
    main.scrollDocumentArea(true, Form::ScrollStep::PageUp);
    settle();
    EXPECT_EQ(bar->value(), 0);
    // Page after page until the window is in view.
    for (int i = 0; i < 30; ++i)
        main.scrollDocumentArea(true, Form::ScrollStep::PageDown);
    settle();
    EXPECT_TRUE(area->viewport()->rect().intersects(frame->geometry()));
    // The window sits 100 px from the left: nothing to scroll across.
    main.scrollDocumentArea(false, Form::ScrollStep::LineDown);
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
}

TEST_F(ProgramViewTest, TheWheelScrollsTheDocumentAreaAndAWindowPlacedAfterwardsIsInView) {
    QMdiArea* area = areaWithChildFarBelow();
    Form& child = program.form("Figlia");
    // The wheel over the area (a wheel over a window inside it comes on to the area, as the
    // windows leave it unhandled).
    QWheelEvent wheel(QPointF(5, 5), area->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    settle();
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    // A window placed at the top left of the area stands at the top left of what is in view, as
    // the details do when they open.
    child.move(0, 0);
    settle();
    EXPECT_TRUE(area->viewport()->rect().intersects(view->viewOf(child)->window()->geometry()));
}

// A click on the face of a window inside the main window gives the keys to the window itself, and
// Tab leads from there to its first control, as the program knows it; a click on the face of the
// window does not take the focus from its box.
TEST_F(ProgramViewTest, TheFaceOfAWindowInsideTheMainWindowTakesItsKeys) {
    program.form("Principale").show();
    Form& child = program.form("Figlia");
    std::vector<int> keys;
    child.KeyDown += [&keys](KeyEvent& key) { keys.push_back(key.keyCode); };
    settle();
    FormView* inside = view->viewOf(child);
    QTest::mouseClick(inside->surface(), Qt::LeftButton, {}, QPoint(2, 2));
    settle();
    EXPECT_EQ(program.focusedForm(), &child);
    QTest::keyClick(inside->window()->window()->focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(keys, std::vector<int>{34});
    QTest::keyClick(inside->window()->window()->focusWidget(), Qt::Key_Tab);
    settle();
    QWidget* box = inside->viewOf(child.control("Text1"))->focusWidget();
    EXPECT_EQ(child.activeControl(), &child.control("Text1"));
    EXPECT_EQ(inside->window()->window()->focusWidget(), box);
    // A click on the face of the window whose box has the focus leaves the focus in the box.
    QTest::mouseClick(inside->surface(), Qt::LeftButton, {}, QPoint(2, 2));
    settle();
    EXPECT_EQ(child.activeControl(), &child.control("Text1"));
    EXPECT_EQ(inside->window()->window()->focusWidget(), box);
}

} // namespace
} // namespace tenacor::qt
