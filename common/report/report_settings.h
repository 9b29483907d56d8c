// Settings of the spreadsheet reports, read from "reports.ini" in the program folder; one line per
// setting, "name=value". The sheet password `password_fogli` protects the sheets of every report
// against accidental edits; it is no security, since anyone can read it in that file.
#pragma once

#include "platform/workbook/workbook_error.h"

#include <filesystem>
#include <string>

namespace tenacor::report {

struct ReportSettings {
    std::string sheetPassword; // `password_fogli`, never empty
};

inline const char* kReportSettingsFile = "reports.ini";

// The sheets of a report are protected with that password and no other: a file that is missing,
// cannot be read (a pipe, a device, a file too large), gives no `password_fogli` line, gives it
// empty or more than once stops the export with a message that names the file. Writing the report
// unprotected instead would hand the engineer a report that is not what it seems.
workbook::Outcome<ReportSettings> readReportSettings(const std::filesystem::path& programFolder);

} // namespace tenacor::report
