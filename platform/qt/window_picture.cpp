#include "window_picture.h"

#include "system_colors.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tenacor::qt {

namespace {
constexpr int captionHeight = 18;
constexpr int border = 3;
} // namespace

QImage windowPicture(QWidget& window) {
    const QPixmap content = window.grab();
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint) || !window.isWindow())
        return content.toImage().convertToFormat(QImage::Format_RGB32);

    QImage picture(content.width() + 2 * border, content.height() + captionHeight + 2 * border,
                   QImage::Format_RGB32);
    picture.fill(toQColor(forms::colors::buttonFace));
    QPainter painter(&picture);
    // The raised outer frame.
    painter.setPen(QColor(Qt::white));
    painter.drawLine(1, 1, picture.width() - 2, 1);
    painter.drawLine(1, 1, 1, picture.height() - 2);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(0, picture.height() - 1, picture.width() - 1, picture.height() - 1);
    painter.drawLine(picture.width() - 1, 0, picture.width() - 1, picture.height() - 1);
    // The caption bar, its colour fading to the right.
    const QRect caption(border, border, content.width(), captionHeight);
    QLinearGradient fade(caption.topLeft(), caption.topRight());
    fade.setColorAt(0, QColor(0x0A, 0x24, 0x6A));
    fade.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
    painter.fillRect(caption, fade);
    QFont font = window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.drawPixmap(border, border + captionHeight, content);
    return picture;
}

} // namespace tenacor::qt
