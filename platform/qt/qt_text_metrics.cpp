#include "qt_text_metrics.h"

#include "font_mapping.h"

#include <QFontMetricsF>

namespace tenacor::qt {

// Measured at the designed scale (one pixel, 15 twips), whatever the screen.
double QtTextMetrics::widthTwips(std::string_view text, const forms::Font& font) const {
    const QFontMetricsF metrics(toQFont(font));
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return metrics.horizontalAdvance(qtext) * forms::twipsPerPixel;
}

double QtTextMetrics::heightTwips(const forms::Font& font) const {
    return QFontMetricsF(toQFont(font)).height() * forms::twipsPerPixel;
}

} // namespace tenacor::qt
