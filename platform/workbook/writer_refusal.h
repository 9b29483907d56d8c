// A call that the spreadsheet file's writer refused, and what it concerned. Every call of the
// writer that can refuse is checked through here, so that a save never goes on past a cell, a merge
// or a chart that did not reach the file.
#pragma once

#include "workbook_error.h"

#include <string>
#include <xlsxwriter.h>

namespace tenacor::workbook {

struct WriterRefusal {
    lxw_error error;
    std::string sheet;
    Message place; // "cell D7", "the merged range A1:B2", ...; empty for the workbook as a whole
};

// Throws a WriterRefusal for anything but LXW_NO_ERROR.
void check(lxw_error error, const std::string& sheet, const Message& place);
// A writer's object that it could not make (it returns none only when memory runs out).
template <typename T>
T* check(T* made, const std::string& sheet, const Message& place) {
    if (made == nullptr) check(LXW_ERROR_MEMORY_MALLOC_FAILED, sheet, place);
    return made;
}

// Why the writer refused, in both languages.
Message refusalReason(lxw_error error);

} // namespace tenacor::workbook
