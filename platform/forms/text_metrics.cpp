/*
 * Estimates text sizes in twips from text length and font size, and breaks text into lines by
 * width. One shared metrics object serves all callers; setTextMetrics replaces it and wrappedLines
 * measures through it. Rich text height also wraps its blocks that way, so its line breaks follow
 * the shared object while its line heights come from the object it was called on.
 */
#include "text_metrics.h"

#include <algorithm>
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
    // Counts bytes, not characters: 10 bytes at size 8 give 10 * 8 * 20 * 0.5 = 800 twips.
    return std::round(static_cast<double>(text.size()) * font.size * 20.0 * 0.5);
}

double TextMetrics::heightTwips(const Font& font) const {
    return std::round(font.size * 20.0 * 1.2);
}

// Headings a fifth larger than the text, a blank of half a line between blocks; tags take no room.
double TextMetrics::richTextHeightTwips(std::string_view html, const Font& font, double widthTwips,
                                        double marginTwips) const {
    double height = 2 * marginTwips;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = html.find('<', at);
        const std::size_t close = open == std::string_view::npos ? open : html.find('>', open);
        // Without another complete tag the scan ends; text outside headings and paragraphs adds no
        // height.
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        const std::string_view tag = html.substr(open + 1, close - open - 1);
        const bool heading = tag.size() == 2 && tag[0] == 'h';
        if (heading || tag == "p") {
            const std::string_view end = heading ? "</h" : "</p>";
            // A block with no end tag runs to the end of the text.
            const std::size_t stop = html.find(end, close);
            std::string plain;
            bool inTag = false;
            for (std::size_t i = close + 1; i < std::min(stop, html.size()); ++i) {
                // Setting the flag before the append and clearing it after drops both angle
                // brackets along with the tag.
                if (html[i] == '<') inTag = true;
                if (!inTag) plain += html[i];
                if (html[i] == '>') inTag = false;
            }
            Font blockFont = font;
            if (heading) {
                blockFont.size *= 1.2;
                blockFont.bold = true;
            }
            const auto lines = wrappedLines(plain, blockFont, widthTwips - 2 * marginTwips);
            // Two lines at size 10 in a paragraph add 2 * 240 + 120 = 600 twips.
            height += static_cast<double>(lines.size()) * heightTwips(blockFont) + heightTwips(font) / 2;
            at = stop == std::string_view::npos ? html.size() : stop + end.size();
        } else {
            at = close + 1;
        }
    }
    return std::round(height);
}

const TextMetrics& textMetrics() {
    return *current();
}

void setTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
    // A null is ignored, so textMetrics() can dereference without a check.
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
            // Runs of blanks collapse to one, and leading blanks vanish.
            if (word.empty()) continue;
            const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
            // A word wider than the limit is not split; it stands on a line of its own.
            if (!line.empty() && textMetrics().widthTwips(longer, font) > widthTwips) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // Pushed even when empty, so blank paragraphs keep their line and empty text yields one
        // line.
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace tenacor::forms
