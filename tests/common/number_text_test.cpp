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

// A number beyond the doubles' range is read by its size, with or without an exponent: a tiny one
// as 0, a huge one as infinite with its sign.
TEST(NumberText, ReadingsBeyondTheRangeOfTheDoubles) {
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"0." + zeros + "1", 0},    {"-0." + zeros + "1", 0},
        {"." + zeros + "5", 0},     {"1e-400", 0},
        {"1" + zeros + "e-800", 0}, {"0." + zeros + "1e+800", HUGE_VAL},
        {"1" + zeros, HUGE_VAL},    {"-1" + zeros, -HUGE_VAL},
        {"1e400", HUGE_VAL},        {"0." + zeros + "1e+390", 1e-11}, // within the range: read as it is
        {"-0.5e-400", 0},           {"123" + std::string(330, '0') + "e-700", 0}, // 1.23e-368
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointValue(c.text), c.value) << '"' << c.text.substr(0, 30) << '"';
        const std::optional<double> box = boxValue(c.text);
        if (std::isfinite(c.value)) {
            ASSERT_TRUE(box.has_value()) << '"' << c.text.substr(0, 30) << '"';
            EXPECT_EQ(*box, c.value);
        } else {
            EXPECT_FALSE(box.has_value());
        }
    }
    // The regional reading of a box takes them alike.
    EXPECT_EQ(regionalValue("0." + zeros + "1", english), 0.0);
    EXPECT_EQ(regionalValue("0," + zeros + "1", italian), 0.0);
    EXPECT_EQ(regionalValue("1" + zeros, english), std::nullopt);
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

TEST(NumberText, FixedDecimalsRoundFromFifteenSignificantDigits) {
    // The value is first taken to 15 significant digits, then an exact half of that rounds away
    // from zero. Where the double lies just below a half, the 15-digit form is the half itself.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        // alpha2 = 1 - 0.15 x (23 - 10) / 10 = 0.805, the double 0.80499999999999994
        {1 - 0.15 * (23 - 10) / 10, "0.81"},
        {0.7 * 1.15, "0.81"},     // 0.80499999999999994 too
        {0.01 * 85 / 10, "0.09"}, // 0.084999999999999992: 0.0850000000000000
        {2.675, "2.68"},          // 2.67499999999999982
        {1.005, "1.01"},          // 1.00499999999999989
        {0.285, "0.29"},          // 0.28499999999999998
        {-0.125, "-0.13"},        // an exact half in binary as well
        {0.005, "0.01"},
        {-0.005, "-0.01"},
        // the 15-digit boundary: 16 or 17 digits below a half make the half; 15 do not
        {0.12499999999999999, "0.13"},
        {-0.12499999999999999, "-0.13"},
        {0.004999999999999999, "0.01"},
        {0.124999999999999, "0.12"},
        {0.00499999999999999, "0.00"},
        // from 1E15 the decimals are below the 15th digit
        {123456789012345.67, "123456789012346.00"},
        {1e15 + 0.125, "1000000000000000.00"},
        {-2.5e20, "-250000000000000000000.00"},
        // tiny values show as zero, without a sign
        {1e-300, "0.00"},
        {-1e-300, "0.00"},
        {4.9e-324, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedText(c.value, 2, english), c.text) << c.value;
    EXPECT_EQ(twoDecimals(1 - 0.15 * (23 - 10) / 10, italian), "0,81");
    EXPECT_EQ(twoDecimals(1e15 + 0.125, english), "1,000,000,000,000,000.00");
    // three decimals: 0.009 x 15 / 10 = 0.0135 is the double 0.013499999999999998
    EXPECT_EQ(fixedText(0.009 * 15 / 10, 3, italian), "0,014");
    EXPECT_EQ(decimalsWithoutLeadingZero(0.009 * 15 / 10, 3), ".014");
    EXPECT_DOUBLE_EQ(fixedValue(1 - 0.15 * (23 - 10) / 10, 2), 0.81);
    EXPECT_DOUBLE_EQ(fixedValue(2.674999, 2), 2.67);
    EXPECT_DOUBLE_EQ(fixedValue(-0.125, 2), -0.13);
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
    // Fewer digits for a narrow box: rounded from the 15-digit form, the half away from zero.
    EXPECT_EQ(generalText(0.00123456789012345, english, 14), "0.0012345678901235");
    EXPECT_EQ(generalText(0.00123456789012345, english, 13), "0.001234567890123");
    EXPECT_EQ(generalText(-0.12499999999999999, italian, 2), "-0,13");
    EXPECT_EQ(generalText(99.96, english, 3), "100");
    EXPECT_EQ(generalText(1.5e-7, english, 1), "2E-07");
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
