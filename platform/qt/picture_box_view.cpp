#include "picture_box_view.h"

#include "painted_widget.h"
#include "picture_painter.h"
#include "system_colors.h"

#include <QFileInfo>
#include <QPainter>

namespace tenacor::qt {

namespace {
constexpr int borderPixels = 2;
}

PictureBoxView::PictureBoxView(forms::PictureBox& picture, QWidget* parent, const ViewContext& context)
    : ControlView(picture, new PaintedWidget(parent), context), picture_(picture),
      face_(static_cast<PaintedWidget*>(widget())) {
    face_->setFocusPolicy(Qt::NoFocus);
    // The sunken border of two pixels a side that the model counts out of the client area.
    if (picture_.border()) face_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    face_->paintFace = [this](QPainter& painter) { paint(painter); };
}

QPoint PictureBoxView::clientOrigin() const {
    const int border = picture_.border() ? static_cast<int>(borderPixels * context().scale.factor()) : 0;
    return {border, border};
}

void PictureBoxView::applyProperty(forms::Property what) {
    if (what == forms::Property::Drawing || what == forms::Property::Picture ||
        what == forms::Property::BackColor)
        face_->update();
}

QPointF PictureBoxView::modelPosition(QPointF pixels) const {
    // Mouse positions come in the picture's own scale, as its drawing routines use it.
    const forms::Canvas& canvas = picture_.canvas();
    const QPointF inClient = pixels - QPointF(clientOrigin());
    const double x = context().scale.toTwips(inClient.x());
    const double y = context().scale.toTwips(inClient.y());
    return {canvas.scaleLeft() + x * canvas.scaleWidth() / picture_.clientWidth(),
            canvas.scaleTop() + y * canvas.scaleHeight() / picture_.clientHeight()};
}

void PictureBoxView::paint(QPainter& painter) const {
    if (detached()) return;
    const QPoint origin = clientOrigin();
    const QRect client = face_->rect().adjusted(origin.x(), origin.y(), -origin.x(), -origin.y());
    painter.fillRect(client, toQColor(picture_.backColor()));
    painter.setClipRect(client);
    painter.translate(origin);
    if (!picture_.picture().empty()) {
        std::filesystem::path file(picture_.picture());
        if (file.is_relative()) file = context().programFolder / file;
        const QString name = QString::fromStdString(file.string());
        if (QFileInfo::exists(name)) painter.drawPixmap(0, 0, QPixmap(name));
    }
    paintDrawing(painter, picture_.canvas().items(), context().scale);
}

} // namespace tenacor::qt
