// Fonts of the windows on this desktop: metric twins, and the Symbol font's Greek letters.
#include "platform/qt/font_mapping.h"

#include <gtest/gtest.h>

using namespace tenacor;

namespace {

TEST(FontMapping, SymbolFontShowsGreekLetters) {
    const forms::Font symbol = forms::fontOf("Symbol", 8.25);
    EXPECT_EQ(qt::shownCaption("a", symbol), QString::fromUtf8("α"));
    EXPECT_EQ(qt::shownCaption("y = 1,5 b", symbol), QString::fromUtf8("ψ = 1,5 β"));
    EXPECT_EQ(qt::shownCaption("a", forms::fontOf("Arial", 8.25)), QStringLiteral("a"));
}

TEST(FontMapping, WindowsFontsHaveTheirMetricTwins) {
    EXPECT_EQ(qt::screenFamily("Times New Roman"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(qt::screenFamily("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace
