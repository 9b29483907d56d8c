// How wide and high a text is drawn, for routines that centre captions on a drawing or size a
// window to its text. The headless default estimates from the font size; the desktop view installs
// its real metrics.
#pragma once

#include "appearance.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tenacor::forms {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double widthTwips(std::string_view text, const Font& font) const;
    virtual double heightTwips(const Font& font) const;
    // The height of a rich text (a document's small HTML subset: headings, paragraphs, sub- and
    // superscripts) laid out in a document `widthTwips` wide with `marginTwips` of blank border on
    // every side, border included, in `font` where the text sets none.
    virtual double richTextHeightTwips(std::string_view html, const Font& font, double widthTwips,
                                       double marginTwips) const;
};

const TextMetrics& textMetrics();
void setTextMetrics(std::shared_ptr<const TextMetrics> metrics);

// The lines of a word-wrapped caption as the current metrics break it: at blanks, each line no
// wider than the width unless a single word is, and a line end always breaks. Routines that lay
// out their own captions (a paragraph beside a picture, panels sized to their text) use it.
std::vector<std::string> wrappedLines(std::string_view text, const Font& font, double widthTwips);

} // namespace tenacor::forms
