/*
 * Converts drawing calls from user scale to twips and appends them to the display list. Each item
 * takes the colours, pen and font in force when it is drawn, so later changes of these or of the
 * scale leave it as it is. Lines, circles and prints also move the current point, from which
 * lineTo and print start.
 */
#include "canvas.h"

#include "text_metrics.h"

#include <cmath>

namespace tenacor::forms {

Canvas::Canvas(std::function<std::pair<double, double>()> clientSize) : clientSize_(std::move(clientSize)) {}

void Canvas::cls() {
    items_.clear();
    currentX = scaleLeft();
    currentY = scaleTop();
    if (onChanged) onChanged();
}

void Canvas::add(DrawnItem item) {
    items_.push_back(std::move(item));
    if (onChanged) onChanged();
}

// With scale(-10, 10, 10, -10) and a client width of 3000 twips, x = 0 gives 10 * 3000 / 20 =
// 1500. The height is then negative, which makes y grow upwards.
double Canvas::toTwipsX(double x) const {
    return (x - scaleLeft()) * clientSize_().first / scaleWidth();
}
double Canvas::toTwipsY(double y) const {
    return (y - scaleTop()) * clientSize_().second / scaleHeight();
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Color> color, BoxMode box) {
    add(DrawnLine{toTwipsX(x1), toTwipsY(y1), toTwipsX(x2), toTwipsY(y2), color.value_or(foreColor),
                  drawWidth, drawStyle, box});
    currentX = x2;
    currentY = y2;
}

void Canvas::lineTo(double x2, double y2, std::optional<Color> color) {
    line(currentX, currentY, x2, y2, color);
}

void Canvas::circle(double x, double y, double radius, std::optional<Color> color) {
    // A scale running right to left has a negative width; the radius must stay positive.
    const double radiusTwips = std::abs(radius * clientSize_().first / scaleWidth());
    add(DrawnCircle{toTwipsX(x), toTwipsY(y), radiusTwips, color.value_or(foreColor), drawWidth, drawStyle,
                    fillSolid ? std::optional<Color>(fillColor) : std::nullopt});
    currentX = x;
    currentY = y;
}

void Canvas::print(const std::string& text, bool newline) {
    add(DrawnText{toTwipsX(currentX), toTwipsY(currentY), text, font, foreColor});
    if (newline) {
        currentX = scaleLeft();
        currentY += textHeight(text);
    } else {
        currentX += textWidth(text);
    }
}

double Canvas::textWidth(const std::string& text) const {
    // Negative on a reversed axis, so that print still advances to the right.
    return textMetrics().widthTwips(text, font) * scaleWidth() / clientSize_().first;
}

double Canvas::textHeight(const std::string&) const {
    return textMetrics().heightTwips(font) * scaleHeight() / clientSize_().second;
}

void Canvas::scale(double x1, double y1, double x2, double y2) {
    custom_ = true;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void Canvas::resetScale() {
    custom_ = false;
}

} // namespace tenacor::forms
