#include "fixed_format.h"
#include "output_files.h"

#include <gtest/gtest.h>

namespace solver {
namespace {

TEST(FixedFormat, FieldsOfTheOutputFiles) {
    EXPECT_EQ(fixedField(-10.4471647764, 26, 9), "             -10.447164776");
    EXPECT_EQ(fixedField(0.0, 26, 9), "               0.000000000");
    EXPECT_EQ(fixedField(-125582.0392, 10, 0), "  -125582.");
    EXPECT_EQ(fixedField(1530000.0, 10, 0), "  1530000.");
    EXPECT_EQ(fixedField(0.4, 10, 0), "        0.");
    EXPECT_EQ(fixedField(1234.56789, 12, 4), "   1234.5679");
    EXPECT_EQ(fixedField(0.5, 4, 3), ".500"); // the leading zero gives way
    EXPECT_EQ(fixedField(-0.5, 5, 3), "-.500");
    // Too wide for the field in fixed point: the exponent form with the digits that fit after a
    // blank (the whole field when even one digit would not).
    EXPECT_EQ(fixedField(123456.0, 12, 6), " 1.23456E+05");
    EXPECT_EQ(fixedField(2.83e13, 10, 0), " 2.830E+13");
    EXPECT_EQ(fixedField(-1e9, 10, 0), " -1.00E+09");
    EXPECT_EQ(fixedField(-999999999.0, 12, 0), " -999999999.");
    EXPECT_EQ(fixedField(-1e9, 6, 0), "-1E+09");
    EXPECT_EQ(integerField(199, 4), " 199");
    EXPECT_EQ(textField("E", 2), " E");
}

TEST(StressFile, OneStressALineThenSigmas) {
    const std::string text = stressFileText({-10.4471647764, 41.95258529, 0.0});
    EXPECT_EQ(text, "             -10.447164776\r\n"
                    "              41.952585290\r\n"
                    "               0.000000000\r\n"
                    "                    sigmas\r\n");
    EXPECT_EQ(stressFileText({}), "                    sigmas\r\n");
}

TEST(ConsoleText, AxialForceOutOfRange) {
    EXPECT_EQ(outOfRangeMessage(1655582.0392, -125582.0392),
              " LO SFORZO NORMALE E' MAGGIORE DI QUELLO ULTIMO\n"
              " LO SFORZO NORMALE ULTIMO E' COMPRESO FRA1655582.0392 E-125582.0392\n");
}

} // namespace
} // namespace solver
