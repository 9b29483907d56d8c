// "Esporta in excel" of the masonry input window (`esporta_excel_muratura`): the verification runs
// again on the input as it stands, and only a completed run goes into the report; the four detail
// windows are hidden at its end.
#pragma once

#include "platform/forms/program.h"

#include <filesystem>
#include <optional>

namespace tenacor::masonry::calculation {

// The cell map of the report, in the program folder beside its two templates.
inline constexpr const char* kReportCells = "masonry_cells.json";

// The saved workbook; nothing when the report was refused or failed, which the user has been told.
std::optional<std::filesystem::path> esporta_excel_muratura(forms::Program& program);

} // namespace tenacor::masonry::calculation
