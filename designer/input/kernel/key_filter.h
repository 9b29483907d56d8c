// The key filter of the typed boxes of the input windows: the boxes are read with a point as the
// decimal separator whatever the regional settings, so a typed comma becomes a point and keys
// that cannot be part of a number are refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::designer::input {

// The character to let through for `key` typed into a box holding `text` with the given
// selection, or 0 to refuse it. Digits, one decimal point (a comma turns into it), a minus sign
// in front of a text that has none, backspace and the clipboard and undo keys pass.
int filtro_numerico(int key, std::string_view text, int selStart, int selLength);

// A text that reached a box without the filter (pasted, cut, dropped) as the filter would have
// let it be typed, character by character: commas become the point, refused characters go.
// `caret`, a position in `text`, becomes the same place in the result.
std::string numericText(std::string_view text, int& caret);

// A text that arrives at once (a paste, a project file's value) as the filter takes it typed in
// full into an empty box, or nothing when the filter would drop one of its keys.
std::optional<std::string> typedInFull(std::string_view text);

} // namespace tenacor::designer::input
