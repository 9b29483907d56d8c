#include "font_mapping.h"

#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace tenacor::qt {

namespace {

struct FontTwin {
    std::string_view windowsName;
    const char* family;
};

constexpr std::array<FontTwin, 7> fontTwins = {{
    {"arial", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"tahoma", "Liberation Sans"},
    {"times new roman", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
}};

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

QString screenFamily(std::string_view windowsName) {
    // Calibri's metric twin is Carlito, which not every desktop has.
    if (sameName(windowsName, "calibri"))
        return QFontDatabase::hasFamily("Carlito") ? QStringLiteral("Carlito")
                                                   : QStringLiteral("Liberation Sans");
    for (const FontTwin& twin : fontTwins)
        if (sameName(windowsName, twin.windowsName)) return QString::fromLatin1(twin.family);
    const QString asNamed = QString::fromUtf8(windowsName.data(), static_cast<qsizetype>(windowsName.size()));
    return QFontDatabase::hasFamily(asNamed) ? asNamed : QStringLiteral("Liberation Sans");
}

QString shownCaption(const std::string& caption, const forms::Font& font) {
    const QString text = QString::fromStdString(caption);
    if (!sameName(font.name, "symbol")) return text;
    // The Symbol font's letters, a to z in order.
    static const QString lower = QString::fromUtf8("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    static const QString upper = QString::fromUtf8("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            shown += lower[c.unicode() - 'a'];
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            shown += upper[c.unicode() - 'A'];
        } else {
            shown += c;
        }
    }
    return shown;
}

QFont toQFont(const forms::Font& font, double screenFactor) {
    QFont qfont(screenFamily(font.name));
    // A point is 4/3 of a pixel at 96 dpi; the pixel size keeps the designed size on any screen
    // setting that Qt would otherwise apply a second time.
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 4.0 / 3.0 * screenFactor))));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    return qfont;
}

} // namespace tenacor::qt
