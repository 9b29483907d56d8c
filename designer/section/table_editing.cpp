/*
 * Keeps a table's rows in step with a count and turns key presses into cell text, within the rows
 * and columns the grid has.
 */
#include "table_editing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tenacor::designer::section {

void sizeTable(forms::Grid& table, double count, int maximum) {
    const double lines = std::nearbyint(count + 1);
    // Clamping comes before the cast, so a huge count cannot overflow the int; NaN or infinity
    // leaves one row.
    const int n =
        std::isfinite(lines) ? static_cast<int>(std::clamp(lines, 1.0, static_cast<double>(maximum))) : 1;
    table.setRows(n);
    for (int i = 1; i < n; ++i)
        table.setTextMatrix(i, 0, std::to_string(i));
}

void editCell(forms::Grid& table, int key) {
    if (table.row() < table.fixedRows || table.col() < table.fixedCols) return;
    if (table.row() >= table.rows() || table.col() >= table.cols()) return;
    const bool digit = key >= '0' && key <= '9';
    if (digit || key == '.' || key == '-') {
        table.setCellText(table.cellText() + static_cast<char>(key));
    } else if (key == 'c' || key == 'C' || (key >= 0 && key <= 44)) {
        table.setCellText("");
    }
}

void connectCellEditing(forms::Grid& table) {
    table.KeyPress += [&table](int& key) {
        editCell(table, key);
        // Runs after editCell, which needs the original key code.
        key = 0;
    };
}

} // namespace tenacor::designer::section
