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

// The contrast of two colours as the accessibility guidelines measure it: (L1 + 0.05) / (L2 + 0.05)
// of their relative luminances, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);
// The text colour to show on back: the preferred one when it reads at 4.5:1 or better, otherwise
// black or white, whichever reads better.
QColor readableOn(const QColor& back, const QColor& preferred);

} // namespace tenacor::qt
