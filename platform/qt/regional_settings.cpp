#include "regional_settings.h"

namespace tenacor::qt {

namespace {

// The programs keep separators as single ASCII characters: the typographic apostrophe of some
// locales reads as an apostrophe, their no-break spaces as a blank.
char asciiSeparator(const QString& separator, char fallback) {
    if (separator.size() != 1) return fallback;
    const char16_t c = separator.front().unicode();
    if (c < 128) return static_cast<char>(c);
    if (c == u'\u2019' || c == u'\u02BC') return '\'';
    return ' ';
}

} // namespace

services::RegionalFormat regionalFormat(const QLocale& locale) {
    return {asciiSeparator(locale.decimalPoint(), '.'), asciiSeparator(locale.groupSeparator(), ',')};
}

int languageId(const QLocale& locale) {
    return locale.language() == QLocale::Italian ? services::languageItalian : services::languageEnglishUs;
}

} // namespace tenacor::qt
