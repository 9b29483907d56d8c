// The key filter of the numeric boxes of the input window: digits, one decimal point (a comma
// becomes a point), and a leading minus sign in the boxes of actions that may act either way.
#pragma once

#include <string_view>

namespace tenacor::masonry::input {

// The key to pass on, or 0 to drop it. The text and selection are the box's before the key; the
// key replaces the selection.
int filtro_numerico(int key, std::string_view text, int selStart, int selLength, bool withSign);

} // namespace tenacor::masonry::input
