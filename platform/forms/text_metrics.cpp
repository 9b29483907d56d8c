#include "text_metrics.h"

#include <cmath>

namespace tenacor::forms {

namespace {
std::shared_ptr<const TextMetrics>& current() {
    static std::shared_ptr<const TextMetrics> metrics = std::make_shared<TextMetrics>();
    return metrics;
}
} // namespace

// One point is 20 twips; an average glyph is about half an em wide and a line 1.2 em high.
double TextMetrics::widthTwips(std::string_view text, const Font& font) const {
    return std::round(static_cast<double>(text.size()) * font.size * 20.0 * 0.5);
}

double TextMetrics::heightTwips(const Font& font) const {
    return std::round(font.size * 20.0 * 1.2);
}

const TextMetrics& textMetrics() {
    return *current();
}

void setTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
    if (metrics) current() = std::move(metrics);
}

std::vector<std::string> wrappedLines(std::string_view text, const Font& font, double widthTwips) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        std::size_t at = 0;
        while (at < paragraph.size()) {
            const std::size_t blank = paragraph.find(' ', at);
            const std::string_view word =
                paragraph.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
            at = blank == std::string_view::npos ? paragraph.size() : blank + 1;
            if (word.empty()) continue;
            const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (!line.empty() && textMetrics().widthTwips(longer, font) > widthTwips) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace tenacor::forms
