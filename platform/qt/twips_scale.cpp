#include "twips_scale.h"

#include <QScreen>

namespace tenacor::qt {

TwipsScale TwipsScale::forScreen(const QScreen* screen) {
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return TwipsScale(dpi / 96.0 / forms::twipsPerPixel);
}

} // namespace tenacor::qt
