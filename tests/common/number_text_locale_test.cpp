// The readings do not follow the process locale: a desktop toolkit sets it from the user's
// settings, and on an Italian desktop the C library would read "1.5" as 1.
#include "common/number_text.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace tenacor::common;

namespace {

TEST(NumberTextUnderProcessLocale, ItalianProcessLocaleChangesNoReading) {
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "the Italian locale was not built for the test";
    EXPECT_DOUBLE_EQ(pointValue("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(pointValue("-2.25e1"), -22.5);
    EXPECT_EQ(regionalValue("1,5", RegionalFormat::italian()), 1.5);
    EXPECT_EQ(regionalValue("1,234.5", RegionalFormat::english()), 1234.5);
    EXPECT_EQ(fixedText(2.675, 2, RegionalFormat::english()), "2.68");
    EXPECT_EQ(pointText(0.001), "0.001");
    std::setlocale(LC_ALL, "C");
}

} // namespace
