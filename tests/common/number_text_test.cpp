// Number text in both regional formats: the two readings and every format the routines write.
// Expected values are worked out by hand from the rules in number_text.h.
#include "common/number_text.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tenacor::common;

namespace {

const RegionalFormat italian = RegionalFormat::italian();
const RegionalFormat english = RegionalFormat::english();

TEST(NumberText, PointReadingTakesTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"-", 0},
        {"abc", 0},
        {"12,5", 12},
        {"12.5", 12.5},
        {" 1 2 3", 123},
        {"- 3", -3},
        {"3-", 3},
        {"+7", 7},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"-.5", -0.5},
        {"  -3.5e2", -350},
        {"1D3", 1000},
        {"1e", 1},
        {"1e+", 1},
        {"110.50 mm", 110.5},
        {"60,00", 60},
        {"1.234,50", 1.234},
        {"2E-3x", 0.002},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(pointValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, SystemReadingTakesTheWholeTextInTheRegionalFormat) {
    const struct {
        const char* text;
        const RegionalFormat& format;
        std::optional<double> value;
    } cases[] = {
        {"1.234,50", italian, 1234.5},      {"110,5", italian, 110.5},        {"110.5", italian, 1105},
        {" 60,00 ", italian, 60},           {"-0,5", italian, -0.5},          {",5", italian, 0.5},
        {"1,5E3", italian, 1500},           {"12,5x", italian, std::nullopt}, {"", italian, std::nullopt},
        {"-", italian, std::nullopt},       {".5", italian, std::nullopt},    {"1,234.50", english, 1234.5},
        {"110.5", english, 110.5},          {"12,5", english, 125},           {"abc", english, std::nullopt},
        {"1,234.5", italian, std::nullopt}, {"  ", english, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = regionalValue(c.text, c.format);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.text;
        }
    }
}

TEST(NumberText, FixedDecimalsRoundExactHalvesAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const RegionalFormat& format;
        bool grouping;
        const char* text;
    } cases[] = {
        // halves of the decimal form, whatever the binary value below it
        {2.675, 2, english, false, "2.68"},
        {2.665, 2, english, false, "2.67"},
        {1.005, 2, english, false, "1.01"},
        {0.125, 2, english, false, "0.13"},
        {-0.125, 2, english, false, "-0.13"},
        {2.5, 0, english, false, "3"},
        {-2.5, 0, english, false, "-3"},
        {0.5, 0, english, false, "1"},
        {0.49, 0, english, false, "0"},
        {2.674999, 2, english, false, "2.67"},
        // no minus sign on a value that shows as zero
        {-0.001, 2, english, false, "0.00"},
        {0, 2, italian, false, "0,00"},
        {1e-7, 2, english, false, "0.00"},
        // separators and grouping
        {110, 2, italian, false, "110,00"},
        {110, 2, english, false, "110.00"},
        {1234.5, 2, italian, true, "1.234,50"},
        {1234.5, 2, italian, false, "1234,50"},
        {1234567.891, 2, english, true, "1,234,567.89"},
        {999.995, 2, english, true, "1,000.00"},
        {-1234.5, 2, english, true, "-1,234.50"},
        {60, 0, italian, true, "60"},
        {0.85, 2, italian, true, "0,85"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedText(c.value, c.decimals, c.format, c.grouping), c.text) << c.value;
    EXPECT_EQ(twoDecimals(2.3, italian), "2,30");
    EXPECT_EQ(twoDecimals(12345.678, english), "12,345.68");
}

TEST(NumberText, DecimalsWithoutLeadingZero) {
    EXPECT_EQ(decimalsWithoutLeadingZero(0, 3), ".000");
    EXPECT_EQ(decimalsWithoutLeadingZero(0.5, 3), ".500");
    EXPECT_EQ(decimalsWithoutLeadingZero(-0.5, 3), "-.500");
    EXPECT_EQ(decimalsWithoutLeadingZero(250, 3), "250.000");
    EXPECT_EQ(decimalsWithoutLeadingZero(0.0005, 3), ".001");
    EXPECT_EQ(decimalsWithoutLeadingZero(-12500, 3), "-12500.000");
    EXPECT_EQ(decimalsWithoutLeadingZero(static_cast<double>(0.2f), 6), ".200000");
}

TEST(NumberText, GeneralTextHasFifteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.001, "0.001"},
        {17, "17"},
        {-12500, "-12500"},
        {11.333333333333334, "11.3333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e15, "1E+15"},
        {123456789012345, "123456789012345"},
        {0.1 + 0.2, "0.3"},
        {0, "0"},
        {-2.5e20, "-2.5E+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointText(c.value), c.text) << c.value;
    EXPECT_EQ(generalText(2.5, italian), "2,5");
    EXPECT_EQ(generalText(2.5, english), "2.5");
    EXPECT_EQ(generalText(1.5e-7, italian), "1,5E-07");
}

TEST(NumberText, PrintedNumberHasItsBlanks) {
    EXPECT_EQ(printedNumber(0), " 0 ");
    EXPECT_EQ(printedNumber(100), " 100 ");
    EXPECT_EQ(printedNumber(-0.5), "-.5 ");
    EXPECT_EQ(printedNumber(0.25), " .25 ");
    EXPECT_EQ(printedNumber(3), " 3 ");
}

TEST(NumberText, TwoDecimalsReadBackUnderTheSameFormat) {
    // The round trip of every result box: written with two decimals, read in the same format.
    for (const auto* format : {&italian, &english}) {
        for (const double value : {0.0, 0.85, 60.0, 110.5, 1234.567, -2.345, 98765.4321}) {
            const auto back = regionalValue(twoDecimals(value, *format), *format);
            ASSERT_TRUE(back);
            EXPECT_DOUBLE_EQ(*back, std::round(value * 100) / 100) << value;
        }
    }
}

} // namespace
