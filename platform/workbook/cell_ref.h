// Cells and ranges of a worksheet in A1 notation ("D7", "B101:C114"); rows and columns count
// from 0 inside the program, from 1 in the text.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace tenacor::workbook {

struct CellRef {
    int row = 0;    // 0 is row 1
    int column = 0; // 0 is column A
    auto operator<=>(const CellRef&) const = default;
};

struct CellRange {
    CellRef first;
    CellRef last;
    bool contains(const CellRef& cell) const {
        return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column &&
               cell.column <= last.column;
    }
    bool operator==(const CellRange&) const = default;
};

// Nothing when the text is not one cell of a sheet ("D7", never "$D$7" or "7D").
std::optional<CellRef> parseCell(std::string_view text);
// A cell alone is a range of one cell; nothing when the text is neither.
std::optional<CellRange> parseRange(std::string_view text);

std::string cellName(const CellRef& cell);
std::string columnName(int column);
// An absolute reference for a chart series, the sheet quoted: 'N+T'!$C$2:$C$6.
std::string absoluteRange(std::string_view sheet, const CellRange& range);

} // namespace tenacor::workbook
