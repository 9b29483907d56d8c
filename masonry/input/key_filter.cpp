#include "key_filter.h"

#include <algorithm>

namespace tenacor::masonry::input {

namespace {

constexpr int backspace = 8;
constexpr int ctrlX = 24;

// Whether the text holds the character outside the selection, which the key replaces.
bool fuori_selezione(std::string_view testo, char c, int selStart, int selLength) {
    const std::size_t start = static_cast<std::size_t>(std::max(selStart, 0));
    const std::size_t end = start + static_cast<std::size_t>(std::max(selLength, 0));
    for (std::size_t i = 0; i < testo.size(); ++i)
        if (testo[i] == c && (i < start || i >= end)) return true;
    return false;
}

} // namespace

int filtro_numerico(int key, std::string_view testo, int selStart, int selLength, bool con_segno) {
    if (key >= '0' && key <= '9') return key;
    if (key == backspace || key == ctrlX) return key;
    // A value below 1 begins with a zero or a point, so an empty box takes them too.
    if (key == ',' || key == '.') return fuori_selezione(testo, '.', selStart, selLength) ? 0 : '.';
    // A sign anywhere but in front would end the number: "1-5" reads 1.
    if (key == '-' && con_segno)
        return selStart == 0 && !fuori_selezione(testo, '-', selStart, selLength) ? key : 0;
    return 0;
}

} // namespace tenacor::masonry::input
