// Settings of the spreadsheet reports, read from "reports.ini" in the program folder; one line per
// setting, "name=value". The sheet password `password_fogli` protects the sheets of every report
// against accidental edits; it is no security, since anyone can read it in that file.
#pragma once

#include <filesystem>
#include <string>

namespace tenacor::report {

struct ReportSettings {
    std::string sheetPassword; // `password_fogli`; empty protects without a password
};

inline const char* kReportSettingsFile = "reports.ini";

// A missing file or setting gives sheets protected without a password.
ReportSettings readReportSettings(const std::filesystem::path& programFolder);

} // namespace tenacor::report
