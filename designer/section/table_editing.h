// What the tables of the section windows share: sizing a table from its count box and typing a
// value into a cell.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::section {

// Rows of a table for a count: the count plus the heading row, rounded to the nearest whole number
// (halves to even), then numbered 1 to n in the first column. Cells of the other columns keep
// their texts; rows beyond the new count go. A count below zero leaves the heading alone, and the
// table never grows beyond `maximum` rows, which is what the solver can hold.
void sizeTable(forms::Grid& table, double count, int maximum);

// A key typed into the current cell: digits, the point and the minus sign are appended, "c" and
// the control and punctuation codes below "-" clear the cell, every other key is ignored. So a
// comma can never be typed and Backspace clears the whole cell. The fixed heading row and number
// column take nothing.
void editCell(forms::Grid& table, int key);

// Connects the cell editing to a table's key presses.
void connectCellEditing(forms::Grid& table);

} // namespace tenacor::designer::section
