#include "report_settings.h"

#include "common/file_read.h"
#include "report_files.h"

#include <sstream>

namespace tenacor::report {

namespace {

constexpr const char* kSheetPassword = "password_fogli";

workbook::Error settingsError(const std::filesystem::path& file, const Localized& heading,
                              const Localized& reason) {
    return {workbook::ErrorKind::BadSettings, heading.italian + ":\n" + file.string() + "\n" + reason.italian,
            heading.english + ":\n" + file.string() + "\n" + reason.english};
}

} // namespace

workbook::Outcome<ReportSettings> readReportSettings(const std::filesystem::path& programFolder) {
    const std::filesystem::path file = programFolder / kReportSettingsFile;
    const auto bytes = common::readWholeFile(file);
    if (!bytes) {
        // A missing file stops the export too: the sheets are never written without their lock.
        const Localized reason =
            bytes.error().kind == common::ReadRefusal::Missing
                ? Localized{"Il file non c'è: dà la password con cui si proteggono i fogli dei rapporti.",
                            "The file is not there: it gives the password that protects the sheets of the "
                            "reports."}
                : Localized{bytes.error().italian, bytes.error().english};
        return settingsError(
            file, {"Impossibile leggere le impostazioni dei rapporti", "The report settings cannot be read"},
            reason);
    }
    std::istringstream in(bytes.value());
    std::string line;
    bool first = true;
    std::optional<std::string> password;
    const Localized noPassword{"Le impostazioni dei rapporti non danno la password dei fogli",
                               "The report settings give no sheet password"};
    const std::string key = std::string(kSheetPassword) + "=";
    while (std::getline(in, line)) {
        // A file saved by an editor may begin with the UTF-8 byte-order mark, as lang.ini may.
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        first = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(key, 0) != 0) continue;
        if (password)
            return settingsError(
                file, noPassword,
                {"La riga " + key + " compare più volte.", "The line " + key + " is given more than once."});
        password = line.substr(key.size());
    }
    if (!password)
        return settingsError(
            file, noPassword,
            {"Manca la riga " + key + "<password>.", "The line " + key + "<password> is missing."});
    if (password->empty())
        return settingsError(
            file, noPassword,
            {"La riga " + key + " non dà una password.", "The line " + key + " gives no password."});
    return ReportSettings{*password};
}

} // namespace tenacor::report
