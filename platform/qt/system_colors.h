// The window programs' colour numbers as Qt colours, and the classic desktop palette that the
// system colours (&H800000nn) name.
#pragma once

#include "platform/forms/appearance.h"

#include <QColor>
#include <QPalette>

namespace tenacor::qt {

QColor toQColor(forms::Color color);
// The application palette built from the same system colours, so that Qt's own parts (menus,
// dialogs, scroll bars) match the windows.
QPalette classicPalette();

} // namespace tenacor::qt
