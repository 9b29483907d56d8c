// A program with the test window loaded, shown and active, under the desktop view.
#pragma once

#include "platform/headless/headless_services.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"
#include "test_window.h"
#include "tests/temporary_folder.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace tenacor::qt::testing {

class WindowViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.define<Showcase>();
        view = std::make_unique<ProgramView>(program, services.programFolder(), TwipsScale());
        window = &program.form<Showcase>();
        window->show();
        activate();
        window->log.clear();
    }

    void TearDown() override {
        view.reset();
        settle();
    }

    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void activate() {
        QWidget* frame = formView()->window();
        frame->activateWindow();
        QApplication::setActiveWindow(frame);
        settle();
    }

    FormView* formView() const { return view->viewOf(*window); }
    ControlView* controlView(const forms::Control& control) const { return formView()->viewOf(control); }
    template <typename W>
    W* widgetOf(const forms::Control& control) const {
        return qobject_cast<W*>(controlView(control)->widget());
    }
    QWidget* focusWidgetOf(const forms::Control& control) const {
        return controlView(control)->focusWidget();
    }

    // The program folder, where a test may put a picture or a document of its own.
    tenacor::testing::TemporaryFolder folder{"qt-window-view"};
    services::HeadlessServices services{folder.path(), services::RegionalFormat::english(),
                                        services::languageEnglishUs};
    forms::Program program{services};
    std::unique_ptr<ProgramView> view;
    Showcase* window = nullptr;
};

} // namespace tenacor::qt::testing
