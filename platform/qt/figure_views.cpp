#include "figure_views.h"

#include "painted_widget.h"
#include "system_colors.h"

#include <QPainter>
#include <algorithm>

namespace tenacor::qt {

namespace {

Qt::PenStyle penStyle(forms::LineStyle style) {
    switch (style) {
    case forms::LineStyle::Dash: return Qt::DashLine;
    case forms::LineStyle::Dot: return Qt::DotLine;
    case forms::LineStyle::DashDot: return Qt::DashDotLine;
    case forms::LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case forms::LineStyle::Transparent: return Qt::NoPen;
    case forms::LineStyle::Solid:
    case forms::LineStyle::InsideSolid: return Qt::SolidLine;
    }
    return Qt::SolidLine;
}

QPen figurePen(forms::Color color, int width, forms::LineStyle style, double factor) {
    QPen pen(toQColor(color));
    pen.setWidthF(std::max(1.0, width * factor));
    pen.setStyle(width > 1 && style != forms::LineStyle::Transparent ? Qt::SolidLine : penStyle(style));
    return pen;
}

PaintedWidget* figureWidget(QWidget* parent) {
    auto* face = new PaintedWidget(parent);
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    face->setFocusPolicy(Qt::NoFocus);
    return face;
}

} // namespace

LineView::LineView(forms::LineControl& line, QWidget* parent, const ViewContext& context)
    : ControlView(line, figureWidget(parent), context), line_(line),
      face_(static_cast<PaintedWidget*>(widget())) {
    face_->paintFace = [this](QPainter& painter) { paint(painter); };
}

QRect LineView::placeInParent() const {
    // The widget covers the line's two ends and the pen around them.
    const TwipsScale& scale = context().scale;
    const int pad = static_cast<int>(line_.borderWidth * scale.factor()) + 1;
    const QRect ends = QRect(scale.point(line_.x1, line_.y1), scale.point(line_.x2, line_.y2)).normalized();
    return ends.adjusted(-pad, -pad, pad, pad);
}

void LineView::applyProperty(forms::Property what) {
    if (what == forms::Property::Geometry) widget()->setGeometry(placeInParent());
    face_->update();
}

void LineView::paint(QPainter& painter) const {
    const TwipsScale& scale = context().scale;
    const QPoint origin = placeInParent().topLeft();
    painter.setPen(figurePen(line_.foreColor(), line_.borderWidth, line_.borderStyle, scale.factor()));
    painter.drawLine(scale.point(line_.x1, line_.y1) - origin, scale.point(line_.x2, line_.y2) - origin);
}

ShapeView::ShapeView(forms::Shape& shape, QWidget* parent, const ViewContext& context)
    : ControlView(shape, figureWidget(parent), context), shape_(shape),
      face_(static_cast<PaintedWidget*>(widget())) {
    face_->paintFace = [this](QPainter& painter) { paint(painter); };
}

void ShapeView::applyProperty(forms::Property) {
    face_->update();
}

void ShapeView::paint(QPainter& painter) const {
    const double factor = context().scale.factor();
    const QPen pen = figurePen(shape_.borderColor, shape_.borderWidth, shape_.borderStyle, factor);
    painter.setPen(pen);
    painter.setBrush(shape_.filled ? QBrush(toQColor(shape_.fillColor)) : QBrush(Qt::NoBrush));
    // The outline lies inside the control's rectangle.
    const double inset = pen.widthF() / 2.0;
    QRectF box = QRectF(face_->rect()).adjusted(inset, inset, -inset, -inset);
    const bool square = shape_.shape == forms::ShapeKind::Square ||
                        shape_.shape == forms::ShapeKind::Circle ||
                        shape_.shape == forms::ShapeKind::RoundedSquare;
    if (square) {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
    switch (shape_.shape) {
    case forms::ShapeKind::Oval:
    case forms::ShapeKind::Circle: painter.drawEllipse(box); break;
    case forms::ShapeKind::RoundedRectangle:
    case forms::ShapeKind::RoundedSquare: {
        const double radius = std::min(box.width(), box.height()) / 8;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    case forms::ShapeKind::Rectangle:
    case forms::ShapeKind::Square: painter.drawRect(box); break;
    }
}

} // namespace tenacor::qt
