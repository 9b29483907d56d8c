#include "text_selection.h"

#include <algorithm>

namespace tenacor::common {

bool outsideSelection(std::string_view text, char c, int selStart, int selLength) {
    const std::size_t start = static_cast<std::size_t>(std::max(selStart, 0));
    const std::size_t end = start + static_cast<std::size_t>(std::max(selLength, 0));
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == c && (i < start || i >= end)) return true;
    return false;
}

} // namespace tenacor::common
