#include "report_export.h"

#include "cell_map_interpreter.h"
#include "report_files.h"

namespace tenacor::report {

using workbook::Outcome;

namespace {

// A text of ours inside a footer, where "&" begins a code.
std::string footerText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

workbook::DocumentInfo documentInfo(const ReportJob& job) {
    const bool italian = job.language == ReportLanguage::Italian;
    const std::string program = programText(job.map, job.language, job.facts);
    workbook::DocumentInfo info;
    info.title = job.map.title.in(job.language);
    info.application = program;
    info.version = job.facts.version;
    info.language = italian ? "it-IT" : "en-GB";
    // The program on the left, the page of the pages in the middle, the sheet on the right.
    info.footer = "&L" + footerText(program) + (italian ? "&CPagina &P di &N" : "&CPage &P of &N") + "&R&A";
    return info;
}

} // namespace

Outcome<std::filesystem::path> writeReport(const ReportJob& job, BoxSource& source) {
    const std::filesystem::path templateFile = job.templateFolder / job.map.templateFile.in(job.language);
    auto layout = readTemplate(templateFile);
    if (!layout) return layout.error();
    if (const auto checked = checkCellMap(job.map, job.language, layout.value()); !checked)
        return checked.error();

    workbook::Workbook book(std::move(layout).value(), job.sheetPassword);
    book.setInfo(documentInfo(job));
    for (const auto& [key, names] : job.map.sheets)
        if (const auto s = book.unprotect(names.in(job.language), job.sheetPassword); !s) return s.error();
    if (const auto s = applyCellMap(job.map, job.language, source, book, job.facts); !s) return s.error();
    if (const auto s = book.select(job.map.sheets.front().second.in(job.language)); !s) return s.error();
    for (const auto& [key, names] : job.map.sheets)
        if (const auto s = book.protect(names.in(job.language), job.sheetPassword); !s) return s.error();

    const std::filesystem::path target =
        workbook::freshFileName(job.reportFolder, templateFile.stem().string());
    if (const auto s = book.save(target); !s) return s.error();
    return target;
}

} // namespace tenacor::report
