#include "rebar/commands/report_command.h"

#include "common/report/program_report.h"
#include "rebar/results/result_windows.h"

namespace tenacor::rebar::driver {

std::optional<std::filesystem::path> esporta_excel_riprese(input::Riprese1& w) {
    forms::Program& program = w.program();
    std::optional<std::filesystem::path> saved;
    if (w.resultsCurrent) {
        saved = report::exportProgramReport(program, kReportCells);
    } else {
        // Results of another input would go into the report beside the input that is there now.
        report::reportMessage(program,
                              "Il rapporto non è stato scritto: i risultati non corrispondono ai dati "
                              "inseriti. Eseguire il calcolo e ripetere l'esportazione.",
                              "The report was not written: the results do not belong to the data entered. "
                              "Run the calculation and export again.");
    }
    results::hideResultWindows(program);
    return saved;
}

} // namespace tenacor::rebar::driver
