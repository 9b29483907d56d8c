#include "key_filters.h"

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
    if (text.empty()) {
        if (key == '.') return 0;
        if (key == '0' && filter == KeyFilter::filtro_positivo) return 0;
    }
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

} // namespace tenacor::rebar::input
