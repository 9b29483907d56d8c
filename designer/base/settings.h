// Settings of the designer: the maker's web pages and the technical office's address, and the
// credit lines of the start pages. Neutral values until the maker gives its own.
#pragma once

namespace tenacor::designer::base {

struct Settings {
    // The maker's Italian page and its international page.
    const char* italianSiteAddress = "https://www.example.com/it";
    const char* internationalSiteAddress = "https://www.example.com/en";
    // The caption of the web item of the main window's menu bar.
    const char* italianSiteCaption = "www.example.com";
    const char* englishSiteCaption = "www.example.com";
    const char* technicalOfficeEmail = "ufficio.tecnico@example.com";
    // Credit lines of the bottom strip of the start pages: the partner's department, its name
    // and its address, after the lead-in of the strip.
    const char* italianCreditLeadIn = "Sviluppato con:";
    const char* englishCreditLeadIn = "Partner:";
    const char* italianCredits[3] = {"Dipartimento del partner", "Istituto partner",
                                     "Indirizzo dell'istituto partner"};
    const char* englishCredits[3] = {"Partner department", "Partner institution",
                                     "Address of the partner institution"};
};

inline const Settings& settings() {
    static const Settings values;
    return values;
}

} // namespace tenacor::designer::base
