#include "desktop_look.h"

#include "font_mapping.h"
#include "system_colors.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace tenacor::qt {

void applyDesktopLook(QApplication& /*application*/) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
    QApplication::setPalette(classicPalette());
    QApplication::setFont(toQFont(forms::Font{}));
    // Until the program chooses its language, Qt's texts follow the system's.
    useQtTranslations(QLocale::system());
}

bool useQtTranslations(const QLocale& locale) {
    static QTranslator* installed = nullptr;
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (locale.language() != QLocale::Italian) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace tenacor::qt
