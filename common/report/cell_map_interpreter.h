// Applies a cell map to a workbook with the values of a program's windows. The first field that
// cannot be read or cell that cannot be written ends the run with its error: a report is written
// whole or not at all.
#pragma once

#include "box_source.h"
#include "cell_map.h"
#include "platform/services/calendar_date.h"
#include "platform/workbook/workbook.h"

#include <string>

namespace tenacor::report {

// What a report states that no window holds.
struct ReportFacts {
    services::CalendarDate date; // of the calculation: the day of the export
    std::string version;         // of the build
};

workbook::Status applyCellMap(const CellMap& map, ReportLanguage language, BoxSource& source,
                              workbook::Workbook& workbook, const ReportFacts& facts = {});

// Every cell that the map can write is a field of its sheet in the template, every sheet it
// names is there, and the style of its failing mark too: checked before anything is written.
workbook::Status checkCellMap(const CellMap& map, ReportLanguage language,
                              const workbook::WorkbookTemplate& layout);

// The program that writes the report with the version of the build: "Tenacor Design Software 3.0".
std::string programText(const CellMap& map, ReportLanguage language, const ReportFacts& facts);

// A date as the report of the language writes it: "5 marzo 2024", "5 March 2024"; empty for a
// date the clock did not give.
std::string dateText(const services::CalendarDate& date, ReportLanguage language);

} // namespace tenacor::report
