// The spreadsheet report of a window program, as its export button writes it: the cell map and the
// template of the program folder, the sheet password of the report settings, the language of the
// program's windows (English for any code but Italian), the date of the desktop's clock and the
// version of the build, a new workbook in the report folder, shown with the desktop's spreadsheet
// program. A report that cannot be written, or shown, says why in a message box in the report's
// language; nothing half-written is left behind.
#pragma once

#include "forms_box_source.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tenacor::report {

// Where every program saves its reports: the folder "rapporti" of the program folder. An
// installation that has only the folder "reports", where the designer used to save, goes on
// saving there, so that new reports stand beside the earlier ones.
std::filesystem::path reportFolder(const std::filesystem::path& programFolder);

// Writes the report of `cellMapFile` (a file of the program folder) over the program's windows and
// shows it. The saved workbook (also when no spreadsheet program could show it: one message then
// names the saved file), or nothing once the failure has been told.
std::optional<std::filesystem::path> exportProgramReport(forms::Program& program,
                                                         const std::string& cellMapFile,
                                                         FormsBoxSource::PlanNumbers planNumbers = {},
                                                         FormsBoxSource::PlanTexts planTexts = {});

// A message box of the report in the program's language, titled "Attenzione" / "Caution".
void reportMessage(forms::Program& program, const std::string& italian, const std::string& english);

} // namespace tenacor::report
