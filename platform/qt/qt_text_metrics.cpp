#include "qt_text_metrics.h"

#include "font_mapping.h"

#include <QFontMetricsF>
#include <QTextDocument>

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

double QtTextMetrics::richTextHeightTwips(std::string_view html, const forms::Font& font, double widthTwips,
                                          double marginTwips) const {
    QTextDocument document;
    document.setDefaultFont(toQFont(font));
    document.setDocumentMargin(marginTwips / forms::twipsPerPixel);
    document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    document.setTextWidth(widthTwips / forms::twipsPerPixel);
    return document.size().height() * forms::twipsPerPixel;
}

} // namespace tenacor::qt
