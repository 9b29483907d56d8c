// The look of the window programs on any desktop: the classic grey scheme and the plain style
// of the engineering programs they were designed with, and Qt's own texts (the buttons of the
// message boxes) in the system language.
#pragma once

class QApplication;

namespace tenacor::qt {

void applyDesktopLook(QApplication& application);

} // namespace tenacor::qt
