// Writing a report: the template of the report's language is read, a workbook is made from it,
// its sheets are unprotected with the sheet password, the cell map is applied, the data sheet is
// selected, every sheet is protected once again, and the workbook is saved under a new name in the
// report folder, its properties naming the map's title and program, its pages numbered at their
// foot in the report's language, its charts in that language. The template is never written.
// Shared by the reports of every program.
#pragma once

#include "box_source.h"
#include "cell_map.h"
#include "cell_map_interpreter.h"
#include "platform/workbook/workbook.h"

#include <filesystem>

namespace tenacor::report {

struct ReportJob {
    const CellMap& map;
    ReportLanguage language;
    std::filesystem::path templateFolder; // where the template files lie: the program folder
    std::filesystem::path reportFolder;   // where the filled workbook is saved
    std::string sheetPassword;
    ReportFacts facts = {};
};

// The saved file, or the error that kept it from being written (nothing is left behind then).
workbook::Outcome<std::filesystem::path> writeReport(const ReportJob& job, BoxSource& source);

} // namespace tenacor::report
