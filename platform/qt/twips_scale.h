// Twips to screen pixels. The windows are designed at 15 twips a pixel on a 96 dpi screen; a
// screen set to a larger text size shows them proportionally larger.
#pragma once

#include "platform/forms/appearance.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

class QScreen;

namespace tenacor::qt {

class TwipsScale {
public:
    explicit TwipsScale(double pixelsPerTwip = 1.0 / forms::twipsPerPixel) : pixelsPerTwip_(pixelsPerTwip) {}
    // The scale of a screen, from its logical dots per inch.
    static TwipsScale forScreen(const QScreen* screen);

    double pixelsPerTwip() const { return pixelsPerTwip_; }
    // How many screen pixels a designed pixel takes (1 at 96 dpi).
    double factor() const { return pixelsPerTwip_ * forms::twipsPerPixel; }

    double toPixels(double twips) const { return twips * pixelsPerTwip_; }
    int pixels(double twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
    double toTwips(double pixels) const { return pixels / pixelsPerTwip_; }
    int twips(int pixels) const { return static_cast<int>(std::lround(pixels / pixelsPerTwip_)); }

    QPoint point(double left, double top) const { return {pixels(left), pixels(top)}; }
    QSize size(double width, double height) const { return {pixels(width), pixels(height)}; }
    QRect rect(double left, double top, double width, double height) const {
        return {point(left, top), size(width, height)};
    }

private:
    double pixelsPerTwip_;
};

} // namespace tenacor::qt
