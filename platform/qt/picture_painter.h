// Paints a drawing surface's display list: lines and boxes with their width and dash style,
// circles, and texts, placed in twips from the top left corner of the client area.
#pragma once

#include "platform/forms/canvas.h"
#include "twips_scale.h"

#include <vector>

class QPainter;

namespace tenacor::qt {

void paintDrawing(QPainter& painter, const std::vector<forms::DrawnItem>& items, const TwipsScale& scale);

} // namespace tenacor::qt
