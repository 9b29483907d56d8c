#include "document_parts.h"

namespace tenacor::workbook {

namespace {

// The part with the text between `open` and `close` replaced.
std::optional<std::string> withContent(const std::string& part, const std::string& open,
                                       const std::string& close, const std::string& content) {
    const std::size_t start = part.find(open);
    if (start == std::string::npos) return std::nullopt;
    const std::size_t from = start + open.size();
    const std::size_t end = part.find(close, from);
    if (end == std::string::npos) return std::nullopt;
    return part.substr(0, from) + content + part.substr(end);
}

// "3.0" as the part writes a version: the major number, a point and the minor in four digits
// ("3.0000"); empty for a version of another form.
std::string partVersion(const std::string& version) {
    const std::size_t dot = version.find('.');
    const std::string major = version.substr(0, dot);
    std::string minor = dot == std::string::npos ? std::string() : version.substr(dot + 1);
    minor = minor.substr(0, minor.find('.'));
    if (major.empty() || major.find_first_not_of("0123456789") != std::string::npos ||
        minor.find_first_not_of("0123456789") != std::string::npos || minor.size() > 4)
        return {};
    return major + "." + std::string(4 - minor.size(), '0') + minor;
}

} // namespace

std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<std::string> withApplication(const std::string& appPart, const std::string& application,
                                           const std::string& version) {
    auto named = withContent(appPart, "<Application>", "</Application>", xmlEscaped(application));
    if (!named) return std::nullopt;
    const std::string shown = partVersion(version);
    if (shown.empty()) return named;
    if (auto versioned = withContent(*named, "<AppVersion>", "</AppVersion>", shown)) return versioned;
    return named;
}

std::optional<std::string> withChartLanguage(const std::string& chartPart, const std::string& language) {
    return withContent(chartPart, "<c:lang val=\"", "\"", xmlEscaped(language));
}

} // namespace tenacor::workbook
