// The maker's web pages and contact, shown by the about panels and opened by the web item of the
// menu bar. Neutral values until the maker gives its own.
#pragma once

namespace tenacor::rebar {

struct MakerSettings {
    const char* indirizzo_sito_italiano = "https://www.example.com/IT-IT/";
    const char* indirizzo_sito_internazionale = "https://www.example.com/";
    const char* testo_sito_italiano = "www.example.com/IT-IT";
    const char* testo_sito_internazionale = "www.example.com";
    const char* email_ufficio_tecnico = "ufficio.tecnico@example.com";
};

inline const MakerSettings& makerSettings() {
    static const MakerSettings values;
    return values;
}

} // namespace tenacor::rebar
