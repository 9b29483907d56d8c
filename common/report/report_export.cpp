#include "report_export.h"

#include "cell_map_interpreter.h"
#include "report_files.h"

namespace tenacor::report {

using workbook::Outcome;

Outcome<std::filesystem::path> writeReport(const ReportJob& job, BoxSource& source) {
    const std::filesystem::path templateFile = job.templateFolder / job.map.templateFile.in(job.language);
    auto layout = readTemplate(templateFile);
    if (!layout) return layout.error();
    if (const auto checked = checkCellMap(job.map, job.language, layout.value()); !checked)
        return checked.error();

    workbook::Workbook book(std::move(layout).value(), job.sheetPassword);
    for (const auto& [key, names] : job.map.sheets)
        if (const auto s = book.unprotect(names.in(job.language), job.sheetPassword); !s) return s.error();
    if (const auto s = applyCellMap(job.map, job.language, source, book); !s) return s.error();
    if (const auto s = book.select(job.map.sheets.front().second.in(job.language)); !s) return s.error();
    for (const auto& [key, names] : job.map.sheets)
        if (const auto s = book.protect(names.in(job.language), job.sheetPassword); !s) return s.error();

    const std::filesystem::path target =
        workbook::freshFileName(job.reportFolder, templateFile.stem().string());
    if (const auto s = book.save(target); !s) return s.error();
    return target;
}

} // namespace tenacor::report
