// A picture of a window as the user sees it: its client area and menus as Qt draws them, under
// a caption bar with its title where the desktop would draw one (the offscreen platform has no
// window decorations of its own).
#pragma once

#include <QImage>

class QWidget;

namespace tenacor::qt {

QImage windowPicture(QWidget& window);

} // namespace tenacor::qt
