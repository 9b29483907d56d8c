#include "designer/commands/report_commands.h"

#include "designer/commands/run_commands.h"
#include "designer/reports/design_report.h"
#include "designer/results/verification_details.h"

namespace tenacor::designer::commands {

using namespace tenacor::forms;

namespace {

// Every field the report reads must hold the results of the current input: the run has just
// been repeated, and only a completed one is written.
std::optional<std::filesystem::path> reportAfterRun(Program& program, const reports::DesignReport& report,
                                                    bool completed) {
    std::optional<std::filesystem::path> written;
    if (completed) written = reports::writeDesignReport(program, report);
    results::hideShownDetails(program, results::detailsOf(report.family));
    return written;
}

} // namespace

std::optional<std::filesystem::path> esporta_excel(Program& program) {
    const bool completed = visualizza_risultati(program).completed();
    return reportAfterRun(program, reports::rodReport, completed);
}

std::optional<std::filesystem::path> esporta_excel_barre(Program& program) {
    const bool completed = calcola_barre(program).completed();
    return reportAfterRun(program, reports::barReport, completed);
}

} // namespace tenacor::designer::commands
