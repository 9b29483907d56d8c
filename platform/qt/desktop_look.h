// The look of the window programs on any desktop: the classic grey scheme and the plain style
// of the engineering programs they were designed with, and Qt's own texts (the buttons of the
// message boxes) in the system language.
#pragma once

class QApplication;
class QLocale;

namespace tenacor::qt {

void applyDesktopLook(QApplication& application);

// Qt's own texts (dialog titles and buttons, message-box buttons) in the language of the locale:
// Italian for an Italian locale ("Apri", "Annulla"), Qt's English otherwise. Replaces the texts
// installed before; false when the Italian translations are not installed.
bool useQtTranslations(const QLocale& locale);

} // namespace tenacor::qt
