// "Esporta in Excel" of the rebar window (`esporta_excel_riprese`): the report of the connection
// that the windows show, written only when the results belong to the input as it stands; the
// three detail windows are hidden at its end.
#pragma once

#include "rebar/input/riprese1.h"

#include <filesystem>
#include <optional>

namespace tenacor::rebar::driver {

// The cell map of the report, in the program folder beside its two templates.
inline constexpr const char* kReportCells = "rebar_cells.json";

// The saved workbook; nothing when the report was refused or failed, which the user has been told.
std::optional<std::filesystem::path> esporta_excel_riprese(input::Riprese1& window);

} // namespace tenacor::rebar::driver
