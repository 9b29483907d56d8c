#include "fixed_format.h"
#include "output_files.h"

#include <gtest/gtest.h>

namespace elaboratore {
namespace {

TEST(FixedFormat, FieldsOfTheOutputFiles) {
    EXPECT_EQ(fixed_field(-10.4471647764, 26, 9), "             -10.447164776");
    EXPECT_EQ(fixed_field(0.0, 26, 9), "               0.000000000");
    EXPECT_EQ(fixed_field(-125582.0392, 10, 0), "  -125582.");
    EXPECT_EQ(fixed_field(1530000.0, 10, 0), "  1530000.");
    EXPECT_EQ(fixed_field(0.4, 10, 0), "        0.");
    EXPECT_EQ(fixed_field(1234.56789, 12, 4), "   1234.5679");
    EXPECT_EQ(fixed_field(0.5, 4, 3), ".500"); // the leading zero gives way
    EXPECT_EQ(fixed_field(-0.5, 5, 3), "-.500");
    EXPECT_EQ(fixed_field(123456.0, 12, 6), "************"); // too wide for the field
    EXPECT_EQ(integer_field(199, 4), " 199");
    EXPECT_EQ(text_field("E", 2), " E");
}

TEST(StressFile, OneStressALineThenSigmas) {
    const std::string text = stress_file_text({-10.4471647764, 41.95258529, 0.0});
    EXPECT_EQ(text, "             -10.447164776\r\n"
                    "              41.952585290\r\n"
                    "               0.000000000\r\n"
                    "                    sigmas\r\n");
    EXPECT_EQ(stress_file_text({}), "                    sigmas\r\n");
}

TEST(ConsoleText, AxialForceOutOfRange) {
    EXPECT_EQ(out_of_range_message(1655582.0392, -125582.0392),
              " LO SFORZO NORMALE E' MAGGIORE DI QUELLO ULTIMO\n"
              " LO SFORZO NORMALE ULTIMO E' COMPRESO FRA1655582.0392 E-125582.0392\n");
}

} // namespace
} // namespace elaboratore
