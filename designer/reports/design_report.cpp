#include "design_report.h"

#include "common/report/program_report.h"
#include "plan_numbers.h"

namespace tenacor::designer::reports {

using namespace tenacor::forms;
namespace fs = std::filesystem;

std::optional<fs::path> writeDesignReport(Program& program, const DesignReport& design) {
    return report::exportProgramReport(program, design.cellMap, planSource(program, design.family),
                                       planTextSource(program, design.family));
}

} // namespace tenacor::designer::reports
