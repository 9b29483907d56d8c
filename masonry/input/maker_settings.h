// Settings of the masonry program's front: the maker's web pages and contact. Neutral values
// until the maker gives its own.
#pragma once

namespace tenacor::masonry::input {

struct MakerSettings {
    const char* italianSiteAddress = "https://www.example.com/it";
    const char* internationalSiteAddress = "https://www.example.com/en";
    // The caption of the web item of the main window's menu bar.
    const char* italianSiteText = "www.example.com";
    const char* englishSiteText = "www.example.com";
    const char* technicalOfficeEmail = "ufficio.tecnico@example.com";
};

inline const MakerSettings& settings() {
    static const MakerSettings values;
    return values;
}

} // namespace tenacor::masonry::input
