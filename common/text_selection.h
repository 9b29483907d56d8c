// What the key filters of the numeric boxes ask of a box's text and its selection, the same in
// every program.
#pragma once

#include <string_view>

namespace tenacor::common {

// Whether the text holds the character outside the selection, which a typed key replaces.
bool outsideSelection(std::string_view text, char c, int selStart, int selLength);

} // namespace tenacor::common
