#include "painted_widget.h"

#include <QPainter>

namespace tenacor::qt {

void PaintedWidget::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        if (paintFace) paintFace(painter);
    }
    QFrame::paintEvent(event); // the border over the face
}

} // namespace tenacor::qt
