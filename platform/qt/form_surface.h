// A window's client area: its back colour and its drawing, and the parent of its controls. Its
// preferred size is the designed client size, so the frames around it size themselves from it.
#pragma once

#include "twips_scale.h"

#include <QEvent>
#include <QWidget>
#include <functional>

namespace tenacor::forms {
class Form;
}

namespace tenacor::qt {

class FormSurface : public QWidget {
public:
    FormSurface(forms::Form& form, const TwipsScale& scale);

    QSize sizeHint() const override;
    void detach() { detached_ = true; }

    // What the user does on the client area itself, in twips.
    std::function<void(QEvent::Type, const QMouseEvent&, QPointF twips)> mouse;
    std::function<void(QSize)> resized;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void report(QEvent::Type type, QMouseEvent* event);

    forms::Form& form_;
    const TwipsScale& scale_;
    bool detached_ = false;
};

} // namespace tenacor::qt
