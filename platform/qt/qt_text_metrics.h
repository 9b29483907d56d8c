// Text widths and heights measured with the screen fonts, so that routines that centre a text
// on a drawing centre it as it will be painted.
#pragma once

#include "platform/forms/text_metrics.h"

namespace tenacor::qt {

class QtTextMetrics : public forms::TextMetrics {
public:
    double widthTwips(std::string_view text, const forms::Font& font) const override;
    double heightTwips(const forms::Font& font) const override;
    // Laid out by the same engine as a document on screen.
    double richTextHeightTwips(std::string_view html, const forms::Font& font, double widthTwips,
                               double marginTwips) const override;
};

} // namespace tenacor::qt
