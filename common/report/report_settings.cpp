#include "report_settings.h"

#include "common/file_read.h"
#include "report_files.h"

#include <sstream>

namespace tenacor::report {

workbook::Outcome<ReportSettings> readReportSettings(const std::filesystem::path& programFolder) {
    ReportSettings settings;
    const std::filesystem::path file = programFolder / kReportSettingsFile;
    const auto bytes = common::readWholeFile(file);
    if (!bytes) {
        if (bytes.refusal() == common::ReadRefusal::Missing) return settings;
        const Localized reason = refusalLine(bytes.refusal());
        return workbook::Error{workbook::ErrorKind::BadSettings,
                               "Impossibile leggere le impostazioni dei rapporti:\n" + file.string() +
                                   reason.italian,
                               "The report settings cannot be read:\n" + file.string() + reason.english};
    }
    std::istringstream in(*bytes);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        // A file saved by an editor may begin with the UTF-8 byte-order mark, as lang.ini may.
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        first = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && line.substr(0, equals) == "password_fogli")
            settings.sheetPassword = line.substr(equals + 1);
    }
    return settings;
}

} // namespace tenacor::report
