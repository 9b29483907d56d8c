// Applies a cell map to a workbook with the values of a program's windows. The first field that
// cannot be read or cell that cannot be written ends the run with its error: a report is written
// whole or not at all.
#pragma once

#include "box_source.h"
#include "cell_map.h"
#include "platform/workbook/workbook.h"

namespace tenacor::report {

workbook::Status applyCellMap(const CellMap& map, ReportLanguage language, BoxSource& source,
                              workbook::Workbook& workbook);

// Every cell that the map can write is a field of its sheet in the template, and every sheet it
// names is there: checked before anything is written.
workbook::Status checkCellMap(const CellMap& map, ReportLanguage language,
                              const workbook::WorkbookTemplate& layout);

} // namespace tenacor::report
