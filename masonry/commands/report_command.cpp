/*
 * Runs the masonry verification afresh and exports the report only when it completes; otherwise a
 * message tells the user why nothing was written. The export asks for plan values through two
 * callbacks, which look first in the computed chart and, for numbers, then in the labels of the
 * results window. So the run has to come first, since it fills those windows.
 */
#include "masonry/commands/report_command.h"

#include "common/number_text.h"
#include "common/report/program_report.h"
#include "masonry/commands/verification_command.h"
#include "masonry/input/muratura.h"
#include "masonry/results/results_windows.h"

namespace tenacor::masonry::calculation {

using namespace tenacor::forms;

namespace {

// A point of the plan as the drawing wrote it into its hidden label, read back with the regional
// reading. An anchor that the layout does not have (its x is empty) and a label that the window
// does not have give no point, so nothing is plotted for them.
std::optional<double> planNumber(Program& program, const report::ControlName& name) {
    auto& resultsWindow = program.form<results::Ancoraggi33>();
    const auto& anchors = resultsWindow.coordinate_ancoranti;
    // The labels stand in pairs, x before y. A request for the y in anchors[3] therefore looks at
    // the x in anchors[2], and an empty x drops the point whatever the y label holds.
    for (std::size_t i = 0; i + 1 < anchors.size(); i += 2)
        if (anchors[i + 1]->name() == name.control && anchors[i]->caption().empty()) return std::nullopt;
    const Control* label = resultsWindow.find(name.control);
    if (label == nullptr) return std::nullopt;
    return common::regionalValue(label->caption(), program.services().numberFormat());
}

} // namespace

std::optional<std::filesystem::path> esporta_excel_muratura(Program& program) {
    std::optional<std::filesystem::path> saved;
    switch (calcola_muratura(program)) {
    case RunOutcome::completed: {
        const common::PlanChartValues chart =
            results::planChart(program, program.form<input::Muratura>().planInputs());
        // The chart is keyed by control name alone, and windows share names such as Text1. Without
        // this test a control of another window could receive a chart value.
        const auto own = [](const report::ControlName& name) {
            return name.window == results::Ancoraggi33::Name;
        };
        saved = report::exportProgramReport(
            program, kReportCells,
            [&](const report::ControlName& name) -> std::optional<double> {
                if (const auto it = chart.numbers.find(name.control); own(name) && it != chart.numbers.end())
                    return it->second;
                return planNumber(program, name);
            },
            [&](const report::ControlName& name) -> std::optional<std::string> {
                if (const auto it = chart.texts.find(name.control); own(name) && it != chart.texts.end())
                    return it->second;
                return std::nullopt;
            });
        break;
    }
    case RunOutcome::incomplete: {
        // The text brings its own leading space and full stop, or is empty when no box is
        // recorded, so it can be appended directly.
        const std::string firstBox = firstBoxToComplete(program);
        report::reportMessage(
            program, "Il rapporto non è stato scritto: completare tutti i campi richiesti." + firstBox,
            "The report was not written: complete all required boxes." + firstBox);
        break;
    }
    case RunOutcome::stopped:
        report::reportMessage(program, "Il rapporto non è stato scritto: la verifica non si è conclusa.",
                              "The report was not written: the verification did not complete.");
        break;
    }
    // Reached after every outcome, because the verification hides its detail windows only when it
    // completes. A window that is not loaded gives null and is skipped.
    for (const char* name : {"Ancoraggi22", "Ancoraggi44", "Ancoraggi88", "Soll"})
        if (Form* window = program.loaded(name)) window->hide();
    return saved;
}

} // namespace tenacor::masonry::calculation
