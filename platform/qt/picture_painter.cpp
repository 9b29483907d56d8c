#include "picture_painter.h"

#include "font_mapping.h"
#include "system_colors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace tenacor::qt {

namespace {

Qt::PenStyle penStyle(forms::LineStyle style, int width) {
    // The window system draws the dashed styles only with one-pixel pens; wider lines come out solid.
    if (width > 1) return style == forms::LineStyle::Transparent ? Qt::NoPen : Qt::SolidLine;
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

QPen pen(forms::Color color, int width, forms::LineStyle style, const TwipsScale& scale) {
    QPen p(toQColor(color));
    p.setWidthF(std::max(1.0, width * scale.factor()));
    p.setStyle(penStyle(style, width));
    p.setCapStyle(Qt::FlatCap);
    return p;
}

void paint(QPainter& painter, const forms::DrawnLine& line, const TwipsScale& scale) {
    painter.setPen(pen(line.color, line.width, line.style, scale));
    const QPointF from(scale.toPixels(line.x1), scale.toPixels(line.y1));
    const QPointF to(scale.toPixels(line.x2), scale.toPixels(line.y2));
    if (line.box == forms::BoxMode::None) {
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(from, to);
        return;
    }
    painter.setBrush(line.box == forms::BoxMode::FilledBox ? QBrush(toQColor(line.color))
                                                           : QBrush(Qt::NoBrush));
    painter.drawRect(QRectF(from, to).normalized());
}

void paint(QPainter& painter, const forms::DrawnCircle& circle, const TwipsScale& scale) {
    painter.setPen(pen(circle.color, circle.width, circle.style, scale));
    painter.setBrush(circle.fill ? QBrush(toQColor(*circle.fill)) : QBrush(Qt::NoBrush));
    const double radius = scale.toPixels(circle.radius);
    painter.drawEllipse(QPointF(scale.toPixels(circle.x), scale.toPixels(circle.y)), radius, radius);
}

void paint(QPainter& painter, const forms::DrawnText& text, const TwipsScale& scale) {
    const QFont font = toQFont(text.font, scale.factor());
    painter.setFont(font);
    painter.setPen(toQColor(text.color));
    const QPointF topLeft(scale.toPixels(text.x), scale.toPixels(text.y));
    painter.drawText(topLeft + QPointF(0, QFontMetricsF(font).ascent()), QString::fromStdString(text.text));
}

} // namespace

void paintDrawing(QPainter& painter, const std::vector<forms::DrawnItem>& items, const TwipsScale& scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const forms::DrawnItem& item : items)
        std::visit([&](const auto& drawn) { paint(painter, drawn, scale); }, item);
    painter.restore();
}

} // namespace tenacor::qt
