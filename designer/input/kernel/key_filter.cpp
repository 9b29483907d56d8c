#include "designer/input/kernel/key_filter.h"

#include "common/text_selection.h"

#include <algorithm>

namespace tenacor::designer::input {

namespace {

constexpr int backspace = 8;
constexpr int ctrlC = 3;
constexpr int ctrlV = 22;
constexpr int ctrlX = 24;
constexpr int ctrlZ = 26;

} // namespace

int filtro_numerico(int key, std::string_view text, int selStart, int selLength) {
    if (key >= '0' && key <= '9') return key;
    if (key == backspace || key == ctrlC || key == ctrlV || key == ctrlX || key == ctrlZ) return key;
    // A sign anywhere but in front would be read as the end of the number: "1-5" reads 1.
    if (key == '-')
        return selStart == 0 && !common::outsideSelection(text, '-', selStart, selLength) ? key : 0;
    if (key == '.' || key == ',') return common::outsideSelection(text, '.', selStart, selLength) ? 0 : '.';
    return 0;
}

std::string numericText(std::string_view text, int& caret) {
    std::string kept;
    int caretKept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c =
            filtro_numerico(static_cast<unsigned char>(text[i]), kept, static_cast<int>(kept.size()), 0);
        // The editing keys pass the filter but are no characters of a text.
        if (c < ' ') continue;
        kept += static_cast<char>(c);
        if (static_cast<int>(i) < caret) ++caretKept;
    }
    caret = caretKept;
    return kept;
}

std::optional<std::string> typedInFull(std::string_view text) {
    std::string typed;
    for (const char c : text) {
        const int key =
            filtro_numerico(static_cast<unsigned char>(c), typed, static_cast<int>(typed.size()), 0);
        // The editing keys pass the filter but are no characters of a text.
        if (key < ' ') return std::nullopt;
        typed += static_cast<char>(key);
    }
    return typed;
}

} // namespace tenacor::designer::input
