#include "form_surface.h"

#include "picture_painter.h"
#include "platform/forms/form.h"
#include "system_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tenacor::qt {

FormSurface::FormSurface(forms::Form& form, const TwipsScale& scale) : form_(form), scale_(scale) {
    setFocusPolicy(Qt::NoFocus);
}

QSize FormSurface::sizeHint() const {
    if (detached_) return QWidget::sizeHint();
    return scale_.size(form_.clientWidth(), form_.clientHeight());
}

void FormSurface::paintEvent(QPaintEvent*) {
    if (detached_) return;
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(form_.backColor()));
    paintDrawing(painter, form_.canvas().items(), scale_);
}

void FormSurface::report(QEvent::Type type, QMouseEvent* event) {
    if (detached_ || !mouse) return;
    mouse(type, *event, {scale_.toTwips(event->position().x()), scale_.toTwips(event->position().y())});
}

void FormSurface::mousePressEvent(QMouseEvent* event) {
    report(QEvent::MouseButtonPress, event);
}
void FormSurface::mouseReleaseEvent(QMouseEvent* event) {
    report(QEvent::MouseButtonRelease, event);
}
void FormSurface::mouseMoveEvent(QMouseEvent* event) {
    report(QEvent::MouseMove, event);
}

void FormSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!detached_ && resized) resized(size());
}

bool FormSurface::event(QEvent* event) {
    // Tab on the client area that holds the focus is the program's, as on a control.
    if (event->type() == QEvent::KeyPress && key && !detached_ && window()->focusWidget() == this) {
        auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab) {
            keyPressEvent(press);
            return true;
        }
    }
    return QWidget::event(event);
}

void FormSurface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!detached_ && focused) focused();
}

void FormSurface::keyPressEvent(QKeyEvent* event) {
    // Only a key for the client area itself, which holds the focus; a control's own keys never
    // come this far.
    if (detached_ || !key || window()->focusWidget() != this) {
        QWidget::keyPressEvent(event);
        return;
    }
    key(*event);
}

} // namespace tenacor::qt
