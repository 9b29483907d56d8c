// The fonts the windows name, as installed screen fonts: the Windows fonts have metric twins
// (same widths) among the Liberation fonts, so texts fit their boxes as designed.
#pragma once

#include "platform/forms/appearance.h"

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

namespace tenacor::qt {

// The installed family that stands in for a font name of the windows.
QString screenFamily(std::string_view windowsName);

// A caption as its font shows it: the Symbol font draws Latin letters as Greek ones ("a" is α),
// which a screen font does only with the Greek letters themselves.
QString shownCaption(const std::string& caption, const forms::Font& font);

// The font at its designed size: points of a 96 dpi screen, times the screen factor.
QFont toQFont(const forms::Font& font, double screenFactor = 1.0);

} // namespace tenacor::qt
