// A grid of text cells with fixed heading rows and columns.
#pragma once

#include "control.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tenacor::forms {

// Keeps a rectangle of strings in one flat vector, row after row, with a width for each column.
// Reads and writes of a cell go through one bounds-checked index calculation, and the current cell
// is just a stored row and column handed to the same accessors. Changing either dimension rebuilds
// the vector, because a cell's place in it depends on the number of columns.
class Grid : public Control {
public:
    Grid(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::Grid, std::move(name), container) {
        setBackColor(colors::windowBackground);
        resize(2, 2);
    }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setRows(int rows) { resize(rows, cols_); }
    void setCols(int cols) { resize(rows_, cols); }
    int fixedRows = 1;
    int fixedCols = 1;

    const std::string& textMatrix(int row, int col) const { return cells_.at(index(row, col)); }
    void setTextMatrix(int row, int col, std::string text) {
        cells_.at(index(row, col)) = std::move(text);
        notify(Property::Text);
    }
    int row() const { return row_; }
    int col() const { return col_; }
    // Moving the current cell neither checks the position nor fires an event; a position outside
    // the grid throws only when cellText or setCellText uses it.
    void setRow(int row) { row_ = row; }
    void setCol(int col) { col_ = col; }
    // The text of the current cell.
    const std::string& cellText() const { return textMatrix(row_, col_); }
    void setCellText(std::string text) { setTextMatrix(row_, col_, std::move(text)); }
    int colWidth(int col) const { return colWidths_.at(static_cast<std::size_t>(col)); }
    void setColWidth(int col, int twips) { colWidths_.at(static_cast<std::size_t>(col)) = twips; }

    bool canTakeFocus() const override { return true; }

private:
    std::size_t index(int row, int col) const {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
            throw std::out_of_range("grid cell out of range");
        // With 3 columns, row 1, column 2 is element 1 * 3 + 2 = 5.
        return static_cast<std::size_t>(row * cols_ + col);
    }
    void resize(int rows, int cols) {
        std::vector<std::string> cells(static_cast<std::size_t>(rows * cols));
        // Cells inside both the old and the new size keep their row and column, so each moves to a
        // new offset: going from 2 to 3 columns takes cell (1, 0) from element 2 to element 3.
        // Cells outside the new size are dropped.
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c)
                cells[static_cast<std::size_t>(r * cols + c)] =
                    std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
        cells_ = std::move(cells);
        colWidths_.resize(static_cast<std::size_t>(cols), 960);
        rows_ = rows;
        cols_ = cols;
        notify(Property::Other);
    }

    int rows_ = 0;
    int cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    std::vector<std::string> cells_;
    std::vector<int> colWidths_;
};

} // namespace tenacor::forms
