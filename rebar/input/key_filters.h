// The key filters of the input boxes of the rebar window. The boxes are read with a point as the
// decimal separator; a separator reaches the filter as the point once the window has judged it
// (number_entry.h). Keys that cannot belong to the box's value are dropped without a sound.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::rebar::input {

enum class KeyFilter {
    filtro_positivo,  // a positive number: no leading 0, one point (".5" is a half)
    filtro_decimale,  // a number that may start with 0 ("0.7"), one point
    filtro_con_segno, // a signed number: "+" and "-" anywhere, one point
    filtro_intero,    // a whole number without a leading 0
};

// The character to insert for `key` typed into a box holding `text`, or 0 to drop it. The point
// test looks at the whole text, whatever the caret or selection.
int filteredKey(KeyFilter filter, int key, std::string_view text);

// A text that reached the box without the keys (pasted, read from a file) as the filter would have
// let it be typed, character by character.
std::string filteredText(KeyFilter filter, std::string_view text);

// A text that arrives whole (a paste) as the filter takes it typed in full into the empty box, or
// nothing when the filter would drop one of its keys. The zeros that lead a positive number go, as
// its keys drop them: "0.5" is ".5", the same number.
std::optional<std::string> takenWhole(KeyFilter filter, std::string_view text);

} // namespace tenacor::rebar::input
