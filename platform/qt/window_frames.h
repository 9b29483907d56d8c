// The frames a window lives in: a top-level window of the desktop, or a window inside the main
// window's document area. The close button asks the model, which may refuse; the frame never
// closes on its own.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <functional>

namespace tenacor::qt {

class TopLevelFrame : public QMainWindow {
public:
    using QMainWindow::QMainWindow;
    std::function<void()> closeRequested;

protected:
    void closeEvent(QCloseEvent* event) override;
};

class DocumentFrame : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    std::function<void()> closeRequested;

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tenacor::qt
