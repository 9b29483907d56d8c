#include "key_filters.h"

#include "platform/forms/text_box.h"

namespace tenacor::rebar::input {

namespace {

constexpr int backspace = 8;
constexpr int ctrlX = 24;

} // namespace

int filteredKey(KeyFilter filter, int key, std::string_view text) {
    const bool digit = key >= '0' && key <= '9';
    if (key == backspace || key == ctrlX) return key;
    if (filter == KeyFilter::filtro_intero) {
        if (!digit) return 0;
        return key == '0' && text.empty() ? 0 : key;
    }
    const bool sign = filter == KeyFilter::filtro_con_segno && (key == '+' || key == '-');
    if (!digit && !sign && key != '.' && key != ',') return 0;
    if (key == ',') key = '.';
    if (text.empty() && key == '0' && filter == KeyFilter::filtro_positivo) return 0;
    if (key == '.' && text.find('.') != std::string_view::npos) return 0;
    return key;
}

std::string filteredText(KeyFilter filter, std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const int key = filteredKey(filter, static_cast<unsigned char>(c), kept);
        if (key >= ' ') kept += static_cast<char>(key);
    }
    return kept;
}

std::optional<std::string> takenWhole(KeyFilter filter, std::string_view text) {
    if (filter == KeyFilter::filtro_positivo)
        while (!text.empty() && text.front() == '0')
            text.remove_prefix(1);
    return forms::typedInFull(
        text, [filter](int key, std::string_view typed) { return filteredKey(filter, key, typed); });
}

} // namespace tenacor::rebar::input
