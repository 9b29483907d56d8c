// What a template read from its file may hold beyond the shape of its entries: the bounds that keep
// every save of a report short, merged ranges that stand apart from each other and from the cells
// and fields they would hide, texts and sheet names that the spreadsheet file takes. A template that
// keeps to them is written whole, so nothing of it is dropped from a report without a word.
#pragma once

#include "workbook_template.h"

#include <optional>

namespace tenacor::workbook {

// The first thing of `layout` that breaks a bound or that the file would not take; nothing when all
// keep to them.
std::optional<Message> limitFault(const WorkbookTemplate& layout);

} // namespace tenacor::workbook
