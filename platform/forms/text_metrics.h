// How wide and high a text is drawn, for routines that centre captions on a drawing. The
// headless default estimates from the font size; the desktop view installs its real metrics.
#pragma once

#include "appearance.h"

#include <memory>
#include <string_view>

namespace tenacor::forms {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double widthTwips(std::string_view text, const Font& font) const;
    virtual double heightTwips(const Font& font) const;
};

const TextMetrics& textMetrics();
void setTextMetrics(std::shared_ptr<const TextMetrics> metrics);

} // namespace tenacor::forms
