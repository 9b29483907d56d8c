#include "window_frames.h"

#include <QCloseEvent>

namespace tenacor::qt {

void TopLevelFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (closeRequested) closeRequested();
}

void DocumentFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (closeRequested) closeRequested();
}

} // namespace tenacor::qt
