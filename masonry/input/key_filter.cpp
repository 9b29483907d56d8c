#include "key_filter.h"

#include "common/text_selection.h"

#include <algorithm>

namespace tenacor::masonry::input {

namespace {

constexpr int backspace = 8;
constexpr int ctrlX = 24;

} // namespace

int filtro_numerico(int key, std::string_view text, int selStart, int selLength, bool withSign) {
    if (key >= '0' && key <= '9') return key;
    if (key == backspace || key == ctrlX) return key;
    // A value below 1 begins with a zero or a point, so an empty box takes them too.
    if (key == ',' || key == '.') return common::outsideSelection(text, '.', selStart, selLength) ? 0 : '.';
    // A sign anywhere but in front would end the number: "1-5" reads 1.
    if (key == '-' && withSign)
        return selStart == 0 && !common::outsideSelection(text, '-', selStart, selLength) ? key : 0;
    return 0;
}

} // namespace tenacor::masonry::input
