#include "caption_widget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace tenacor::qt {

namespace {

// "R&&D" shows "R&D"; "&File" shows "File"; line ends break the line.
QString shownText(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') shown += caption[++i];
            continue;
        }
        if (c == '\r') continue;
        shown += c == '\n' ? QChar(QChar::LineSeparator) : c;
    }
    return shown;
}

} // namespace

void CaptionWidget::setCaption(const QString& caption) {
    caption_ = caption;
    shown_ = shownText(caption);
    update();
}

void CaptionWidget::setHorizontalAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void CaptionWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRectF area = contentsRect();
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(shown_, font());
    layout.setTextOption(option);
    const double lineHeight = QFontMetricsF(font()).height();
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += lineHeight;
    }
    layout.endLayout();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    layout.draw(&painter, area.topLeft());
}

} // namespace tenacor::qt
