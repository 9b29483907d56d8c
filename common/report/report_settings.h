// Settings of the spreadsheet reports, read from "reports.ini" in the program folder; one line per
// setting, "name=value". The sheet password `password_fogli` protects the sheets of every report
// against accidental edits; it is no security, since anyone can read it in that file.
#pragma once

#include "platform/workbook/workbook_error.h"

#include <filesystem>
#include <string>

namespace tenacor::report {

struct ReportSettings {
    std::string sheetPassword; // `password_fogli`; empty protects without a password
};

inline const char* kReportSettingsFile = "reports.ini";

// A missing file or setting gives sheets protected without a password. A file that is there but
// cannot be read (a pipe, a device, a file too large) is refused with its name: the report would
// otherwise be protected with another password than the one set.
workbook::Outcome<ReportSettings> readReportSettings(const std::filesystem::path& programFolder);

} // namespace tenacor::report
