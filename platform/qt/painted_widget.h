// A widget whose face is painted by its view: picture boxes, lines and shapes.
#pragma once

#include <QFrame>
#include <functional>

namespace tenacor::qt {

class PaintedWidget : public QFrame {
public:
    using QFrame::QFrame;

    std::function<void(QPainter&)> paintFace;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tenacor::qt
