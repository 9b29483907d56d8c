#include "form_surface.h"

#include "picture_painter.h"
#include "platform/forms/form.h"
#include "system_colors.h"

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

} // namespace tenacor::qt
