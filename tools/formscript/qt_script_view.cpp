#include "qt_script_view.h"

#include "platform/qt/desktop_look.h"
#include "platform/qt/program_application.h"
#include "platform/qt/program_view.h"
#include "platform/qt/qt_text_metrics.h"
#include "platform/qt/window_picture.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace tenacor::formscript {

namespace {

// Without a display the windows are drawn off screen, which is all a picture needs.
void chooseOffscreenWithoutDisplay() {
    if (std::getenv("QT_QPA_PLATFORM") != nullptr) return;
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    chooseOffscreenWithoutDisplay();
    return qt::makeProgramApplication(argc, argv);
}

} // namespace

struct QtScriptView::State {
    std::unique_ptr<QApplication> application;
    std::filesystem::path shotFolder;
    std::unique_ptr<qt::ProgramView> view;
};

QtScriptView::QtScriptView(int& argc, char** argv, std::filesystem::path shotFolder)
    : state_(new State{makeApplication(argc, argv), std::move(shotFolder), nullptr}) {
    QApplication::setQuitOnLastWindowClosed(false);
    qt::applyDesktopLook(*state_->application);
    forms::setTextMetrics(std::make_shared<qt::QtTextMetrics>());
}

QtScriptView::~QtScriptView() {
    detach();
}

void QtScriptView::detach() {
    state_->view.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ViewHooks QtScriptView::hooks() {
    ViewHooks hooks;
    hooks.attach = [this](forms::Program& program) {
        state_->view = std::make_unique<qt::ProgramView>(program, program.services().programFolder());
    };
    hooks.settle = [] {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    hooks.shot = [this](const std::string& name) {
        if (state_->shotFolder.empty() || state_->view == nullptr) return;
        QApplication::processEvents();
        std::vector<QWidget*> windows = state_->view->visibleWindows();
        // Message boxes and dialogs of the desktop are on the screen too.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && std::find(windows.begin(), windows.end(), widget) == windows.end() &&
                (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Window))
                windows.push_back(widget);
        std::filesystem::create_directories(state_->shotFolder);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const std::string file = windows.size() == 1 ? name : name + "-" + std::to_string(i + 1);
            const std::filesystem::path path = state_->shotFolder / (file + ".png");
            if (!qt::windowPicture(*windows[i]).save(QString::fromStdString(path.string())))
                std::cerr << "formscript: cannot save " << path << "\n";
        }
    };
    return hooks;
}

} // namespace tenacor::formscript
