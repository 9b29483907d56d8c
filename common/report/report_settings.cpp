#include "report_settings.h"

#include <fstream>

namespace tenacor::report {

ReportSettings readReportSettings(const std::filesystem::path& programFolder) {
    ReportSettings settings;
    std::ifstream in(programFolder / kReportSettingsFile);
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
