// The key filter of the typed boxes of the input windows: the boxes are read with a point as the
// decimal separator whatever the regional settings, so a typed comma becomes a point and keys
// that cannot be part of a number are refused.
#pragma once

#include <string_view>

namespace tenacor::designer::input {

// The character to let through for `key` typed into a box holding `testo` with the given
// selection, or 0 to refuse it. Digits, one decimal point (a comma turns into it), the minus
// sign, backspace and the clipboard and undo keys pass.
int filtro_numerico(int key, std::string_view testo, int selStart, int selLength);

} // namespace tenacor::designer::input
