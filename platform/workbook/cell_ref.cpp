#include "cell_ref.h"

namespace tenacor::workbook {

namespace {

// The largest sheet the file format allows.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<CellRef> parseCell(std::string_view text) {
    std::size_t i = 0;
    long column = 0;
    while (i < text.size() && isUpper(text[i])) {
        column = column * 26 + (text[i] - 'A' + 1);
        if (column > kMaxColumns) return std::nullopt;
        ++i;
    }
    if (i == 0 || i == text.size() || text[i] == '0') return std::nullopt;
    long row = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        row = row * 10 + (text[i] - '0');
        if (row > kMaxRows) return std::nullopt;
    }
    return CellRef{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}

std::optional<CellRange> parseRange(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        const auto cell = parseCell(text);
        if (!cell) return std::nullopt;
        return CellRange{*cell, *cell};
    }
    const auto first = parseCell(text.substr(0, colon));
    const auto last = parseCell(text.substr(colon + 1));
    if (!first || !last || last->row < first->row || last->column < first->column) return std::nullopt;
    return CellRange{*first, *last};
}

std::string columnName(int column) {
    std::string name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

std::string cellName(const CellRef& cell) {
    return columnName(cell.column) + std::to_string(cell.row + 1);
}

std::string absoluteRange(std::string_view sheet, const CellRange& range) {
    std::string quoted = "'";
    for (const char c : sheet) {
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    auto absolute = [](const CellRef& cell) {
        return "$" + columnName(cell.column) + "$" + std::to_string(cell.row + 1);
    };
    return "=" + quoted + "'!" + absolute(range.first) + ":" + absolute(range.last);
}

} // namespace tenacor::workbook
