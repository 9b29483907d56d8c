#include "common/edge_side_mark.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace tenacor::common {

namespace {

constexpr forms::Color edgeBlue = 0xFF0000;
constexpr forms::Color outlineGrey = 0x808080;

} // namespace

void addEdgeSideMark(forms::Form& window, const forms::TextBox& box, EdgeSide side, int left) {
    forms::Control* frame = const_cast<forms::Control*>(box.container());
    constexpr int size = edgeSideMarkSize;
    const int top = box.top() + (box.height() - size) / 2;
    const int right = left + size, bottom = top + size;
    // The four sides in the order of EdgeSide, each a line of its own so that all four meet.
    const std::array<std::array<int, 4>, 4> sides = {{{left, top, left, bottom},
                                                      {left, top, right, top},
                                                      {right, top, right, bottom},
                                                      {left, bottom, right, bottom}}};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        auto& line = window.add<forms::LineControl>("lato" + std::to_string(i + 1) + "_" + box.name(), frame);
        const auto& [x1, y1, x2, y2] = sides[i];
        line.x1 = x1, line.y1 = y1, line.x2 = x2, line.y2 = y2;
        line.move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
        const bool meant = i == static_cast<std::size_t>(side);
        line.borderWidth = meant ? 3 : 1;
        line.setForeColor(meant ? edgeBlue : outlineGrey);
    }
}

} // namespace tenacor::common
