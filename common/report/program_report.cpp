#include "program_report.h"

#include "common/language.h"
#include "common/program_version.h"
#include "platform/workbook/workbook_viewer.h"
#include "report_export.h"
#include "report_settings.h"

namespace tenacor::report {

std::filesystem::path reportFolder(const std::filesystem::path& programFolder) {
    const std::filesystem::path folder = programFolder / "rapporti";
    const std::filesystem::path earlier = programFolder / "reports";
    std::error_code ignored;
    if (!std::filesystem::exists(folder, ignored) && std::filesystem::is_directory(earlier, ignored))
        return earlier;
    return folder;
}

void reportMessage(forms::Program& program, const std::string& italian, const std::string& english) {
    const bool inItalian = reportLanguage(common::lingua(program)) == ReportLanguage::Italian;
    program.services().messageBox({inItalian ? italian : english, inItalian ? "Attenzione" : "Caution",
                                   services::MessageButtons::Ok, services::MessageIcon::Exclamation});
}

std::optional<std::filesystem::path> exportProgramReport(forms::Program& program,
                                                         const std::string& cellMapFile,
                                                         FormsBoxSource::PlanNumbers planNumbers,
                                                         FormsBoxSource::PlanTexts planTexts) {
    const std::filesystem::path folder = program.services().programFolder();
    auto fail = [&program](const workbook::Error& error) {
        reportMessage(program, error.italian, error.english);
        return std::nullopt;
    };
    const auto map = readCellMap(folder / cellMapFile);
    if (!map) return fail(map.error());
    const auto settings = readReportSettings(folder);
    if (!settings) return fail(settings.error());
    // A folder that cannot be made is told by the save, which names it.
    const std::filesystem::path reports = reportFolder(folder);
    std::error_code ignored;
    std::filesystem::create_directories(reports, ignored);
    const ReportJob job{map.value(),
                        reportLanguage(common::lingua(program)),
                        folder,
                        reports,
                        settings.value().sheetPassword,
                        {program.services().today(), common::programVersion()}};
    FormsBoxSource source(program, std::move(planNumbers), std::move(planTexts));
    const auto written = writeReport(job, source);
    if (!written) return fail(written.error());
    // The file is saved whether or not a program shows it; where none starts, the one message
    // names the saved file.
    if (const auto shown = workbook::showWorkbook(program.services(), written.value()); !shown)
        reportMessage(program, shown.error().italian, shown.error().english);
    return written.value();
}

} // namespace tenacor::report
