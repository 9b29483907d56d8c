#include "system_colors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tenacor::qt {

namespace {

// The classic desktop scheme, indexed as the window system numbers its colours.
constexpr std::array<QRgb, 25> classicScheme = {
    0xD4D0C8, // 0 scroll bar
    0x3A6EA5, // 1 desktop
    0x0A246A, // 2 active caption
    0x808080, // 3 inactive caption
    0xD4D0C8, // 4 menu
    0xFFFFFF, // 5 window
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 caption text
    0xD4D0C8, // 10 active border
    0xD4D0C8, // 11 inactive border
    0x808080, // 12 application workspace
    0x0A246A, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xD4D0C8, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xD4D0C8, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x404040, // 21 3-D dark shadow
    0xD4D0C8, // 22 3-D light
    0x000000, // 23 tooltip text
    0xFFFFE1, // 24 tooltip background
};

QColor systemColor(std::size_t index) {
    return QColor::fromRgb(index < classicScheme.size() ? classicScheme[index] : classicScheme[15]);
}

} // namespace

QColor toQColor(forms::Color color) {
    if (forms::isSystemColor(color)) return systemColor(color & 0xFF);
    return QColor(forms::redOf(color), forms::greenOf(color), forms::blueOf(color));
}

QPalette classicPalette() {
    QPalette palette;
    auto set = [&](QPalette::ColorRole role, std::size_t index) {
        palette.setColor(role, systemColor(index));
    };
    set(QPalette::Window, 15);
    set(QPalette::WindowText, 8);
    set(QPalette::Base, 5);
    set(QPalette::AlternateBase, 15);
    set(QPalette::Text, 8);
    set(QPalette::Button, 15);
    set(QPalette::ButtonText, 18);
    set(QPalette::Light, 20);
    set(QPalette::Midlight, 22);
    set(QPalette::Mid, 16);
    set(QPalette::Dark, 16);
    set(QPalette::Shadow, 21);
    set(QPalette::Highlight, 13);
    set(QPalette::HighlightedText, 14);
    set(QPalette::ToolTipBase, 24);
    set(QPalette::ToolTipText, 23);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, systemColor(17));
    palette.setColor(QPalette::Disabled, QPalette::Text, systemColor(17));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, systemColor(17));
    palette.setColor(QPalette::Disabled, QPalette::Base, systemColor(15));
    return palette;
}

namespace {

double luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& back, const QColor& preferred) {
    constexpr double enough = 4.5;
    if (contrastRatio(preferred, back) >= enough) return preferred;
    const QColor black(0, 0, 0), white(255, 255, 255);
    return contrastRatio(black, back) >= contrastRatio(white, back) ? black : white;
}

} // namespace tenacor::qt
