/*
 * Decides key by key what a numeric box accepts, from the key code, the text already there and the
 * selection.
 */
#include "key_filter.h"

namespace tenacor::designer::input {

namespace {

constexpr int backspace = 8;
constexpr int ctrlC = 3;
constexpr int ctrlV = 22;
constexpr int ctrlX = 24;
constexpr int ctrlZ = 26;

} // namespace

int filtro_numerico(int key, std::string_view testo, int selStart, int selLength) {
    if (key >= '0' && key <= '9') return key;
    if (key == '-') return key;
    if (key == backspace || key == ctrlC || key == ctrlV || key == ctrlX || key == ctrlZ) return key;
    if (key == '.' || key == ',') {
        // The point that the selection replaces does not count.
        const std::size_t start = static_cast<std::size_t>(selStart);
        // The selection is the half-open range from start to end: in "12.5" with start 2 and
        // length 1, a typed comma replaces the point and returns '.'.
        const std::size_t end = start + static_cast<std::size_t>(selLength);
        for (std::size_t i = 0; i < testo.size(); ++i)
            if (testo[i] == '.' && (i < start || i >= end)) return 0;
        return '.';
    }
    return 0;
}

} // namespace tenacor::designer::input
