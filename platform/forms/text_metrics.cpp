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

} // namespace tenacor::forms
