// "Esporta in excel" (`Command2`) of the rod and bar verification windows: the verification runs
// again and only a completed run is written into the family's report; a run that stops has told the
// user why and nothing is written. The detail windows are hidden at the end either way.
#pragma once

#include "platform/forms/program.h"

#include <filesystem>
#include <optional>

namespace tenacor::designer::commands {

// `esporta_excel`: the saved report, or nothing when none was written.
std::optional<std::filesystem::path> esporta_excel(forms::Program& program);
// The same command of the bar verification window, on the bar report.
std::optional<std::filesystem::path> esporta_excel_barre(forms::Program& program);

} // namespace tenacor::designer::commands
