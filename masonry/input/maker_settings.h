// Settings of the masonry program's front: the maker's web pages and contact. Neutral values
// until the maker gives its own.
#pragma once

namespace tenacor::masonry::input {

struct MakerSettings {
    const char* indirizzo_sito_italiano = "https://www.example.com/it";
    const char* indirizzo_sito_internazionale = "https://www.example.com/en";
    // The caption of the web item of the main window's menu bar.
    const char* testo_sito_italiano = "www.example.com";
    const char* testo_sito_inglese = "www.example.com";
    const char* email_ufficio_tecnico = "ufficio.tecnico@example.com";
};

inline const MakerSettings& settings() {
    static const MakerSettings values;
    return values;
}

} // namespace tenacor::masonry::input
