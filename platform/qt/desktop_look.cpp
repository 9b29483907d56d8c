#include "desktop_look.h"

#include "font_mapping.h"
#include "system_colors.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace tenacor::qt {

void applyDesktopLook(QApplication& application) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
    QApplication::setPalette(classicPalette());
    QApplication::setFont(toQFont(forms::Font{}));
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace tenacor::qt
