// The maker's web pages and contact, shown by the about panels and opened by the web item of the
// menu bar. Neutral values until the maker gives its own.
#pragma once

namespace tenacor::rebar {

struct MakerSettings {
    const char* italianSiteAddress = "https://www.example.com/IT-IT/";
    const char* internationalSiteAddress = "https://www.example.com/";
    const char* italianSiteText = "www.example.com/IT-IT";
    const char* internationalSiteText = "www.example.com";
    const char* technicalOfficeEmail = "ufficio.tecnico@example.com";
};

inline const MakerSettings& makerSettings() {
    static const MakerSettings values;
    return values;
}

} // namespace tenacor::rebar
