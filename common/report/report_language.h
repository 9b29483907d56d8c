// The two languages of the reports. A language code other than Italian gives the English report.
#pragma once

#include <string>

namespace tenacor::report {

enum class ReportLanguage { Italian, English };

// The program-wide code `lingua`: 3 Italian, 1 English; any other code gives English.
constexpr ReportLanguage reportLanguage(int lingua) {
    return lingua == 3 ? ReportLanguage::Italian : ReportLanguage::English;
}

// A text of the report in both languages.
struct Localized {
    std::string italian;
    std::string english;
    const std::string& in(ReportLanguage language) const {
        return language == ReportLanguage::Italian ? italian : english;
    }
    static Localized both(const std::string& text) { return {text, text}; }
};

} // namespace tenacor::report
