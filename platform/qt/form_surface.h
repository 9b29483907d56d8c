// A window's client area: its back colour and its drawing, and the parent of its controls. Its
// preferred size is the designed client size, so the frames around it size themselves from it. A
// window inside the main window holds the keyboard focus on its client area when none of its
// controls has it, and its keys then go to the window.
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
    // Only for a window inside the main window: the client area took the focus, and a key
    // pressed while it holds it.
    std::function<void()> focused;
    std::function<void(const QKeyEvent&)> key;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void report(QEvent::Type type, QMouseEvent* event);

    forms::Form& form_;
    const TwipsScale& scale_;
    bool detached_ = false;
};

} // namespace tenacor::qt
