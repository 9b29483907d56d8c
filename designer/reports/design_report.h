// The spreadsheet report of a design family (threaded rods, bonded bars): the windows of a
// completed verification written into the report of the user's language (any language code but
// Italian gives the English one), saved under a new name in the programs' report folder and shown
// with the desktop's spreadsheet program, as every program's report is. Every failure gets one
// message in the report's language.
#pragma once

#include "designer/base/family.h"
#include "platform/forms/program.h"

#include <filesystem>
#include <optional>

namespace tenacor::designer::reports {

struct DesignReport {
    const base::Family& family;
    const char* cellMap; // in the program folder, beside the templates
};

inline const DesignReport rodReport{base::rodFamily, "rod_cells.json"};
inline const DesignReport barReport{base::barFamily, "bar_cells.json"};

// Writes and shows the report of the windows as the last completed run left them. The saved file
// (also when no program could show it, which the message then names), or nothing when none was
// written.
std::optional<std::filesystem::path> writeDesignReport(forms::Program& program, const DesignReport& design);

} // namespace tenacor::designer::reports
