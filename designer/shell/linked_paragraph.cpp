#include "linked_paragraph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tenacor::designer::shell {

using namespace tenacor::forms;

namespace {

// Room kept at each line's end, so the desktop never breaks a line that was laid out as one.
constexpr int lineSlack = 45;
// Room between a picture and the lines beside it.
constexpr int pictureGap = 120;

struct Word {
    std::string text; // as shown in the paragraph: a link's gap is blanks
    int link = -1;    // the link it holds, or -1
};

double width(std::string_view text, const Font& font) {
    return textMetrics().widthTwips(text, font);
}

} // namespace

void layOutParagraph(Label& paragraph, std::string_view text, std::span<Label* const> links,
                     PictureBeside picture) {
    const Font& font = paragraph.font();
    const double blank = std::max(1.0, width(" ", font));
    const int lineHeight = static_cast<int>(std::ceil(textMetrics().heightTwips(font)));

    // Words, with each link's marker turned into the blanks that its label covers.
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        std::string chunk(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? text.size() : end + 1;
        if (chunk.empty()) continue;
        Word word;
        const std::size_t close = chunk.find('}');
        if (chunk.size() >= 3 && chunk[0] == '{' && close != std::string::npos && close > 1 &&
            std::all_of(chunk.begin() + 1, chunk.begin() + static_cast<std::ptrdiff_t>(close),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            const auto index = std::stoul(chunk.substr(1, close - 1));
            if (index < links.size()) {
                const Label& link = *links[index];
                const auto blanks =
                    static_cast<std::size_t>(std::ceil(width(link.caption(), link.font()) / blank));
                word.link = static_cast<int>(index);
                chunk = std::string(blanks, ' ') + chunk.substr(close + 1);
            }
        }
        word.text = std::move(chunk);
        words.push_back(std::move(word));
    }

    const int top = paragraph.top();
    auto limit = [&](std::size_t line) {
        const int lineBottom = top + static_cast<int>(line + 1) * lineHeight;
        const int full = paragraph.width();
        if (lineBottom <= picture.top) return full - lineSlack;
        return std::min(full, picture.left - pictureGap - paragraph.left()) - lineSlack;
    };

    std::vector<std::string> lines(1);
    struct Placed {
        int link;
        std::size_t line;
        double x;
    };
    std::vector<Placed> placed;
    for (const Word& word : words) {
        std::string& line = lines.back();
        const std::string longer = line.empty() ? word.text : line + " " + word.text;
        if (!line.empty() && width(longer, font) > limit(lines.size() - 1)) {
            lines.push_back(word.text);
        } else {
            line = longer;
        }
        if (word.link >= 0) {
            const std::string& now = lines.back();
            const std::string before = now.substr(0, now.size() - word.text.size());
            placed.push_back({word.link, lines.size() - 1, before.empty() ? 0.0 : width(before, font)});
        }
    }

    std::string shown;
    for (std::size_t i = 0; i < lines.size(); ++i)
        shown += (i == 0 ? "" : "\n") + lines[i];
    paragraph.setCaption(shown);
    paragraph.move(paragraph.left(), top, paragraph.width(), static_cast<int>(lines.size()) * lineHeight);
    for (const Placed& p : placed) {
        Label& link = *links[static_cast<std::size_t>(p.link)];
        link.move(paragraph.left() + static_cast<int>(std::lround(p.x)),
                  top + static_cast<int>(p.line) * lineHeight,
                  static_cast<int>(std::ceil(width(link.caption(), link.font()))) + 15, lineHeight);
    }
}

} // namespace tenacor::designer::shell
