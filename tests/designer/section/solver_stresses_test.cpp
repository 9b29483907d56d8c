// The solver's result is read strictly: a short or damaged file gives no tensions at all.
#include "designer/section/kernel/solver_stresses.h"

#include <gtest/gtest.h>

using tenacor::designer::section::steelStresses;

namespace {

TEST(SteelStresses, ExactlyOneNumberPerPointThenTheClosingWord) {
    const std::string file = "            -123.456789000\r\n               0.500000000\r\n"
                             "                     sigmas\r\n";
    const auto s = steelStresses(file, 2);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (std::vector<double>{-123.456789, 0.5}));
    // Other number forms are taken too: no zero before the point, an exponent with a capital E,
    // bare LF line ends, and a closing word with no line end after it.
    EXPECT_TRUE(steelStresses("-.5\n1E2\nsigmas", 2));

    // In the last row the text agrees with its count, no numbers for 0 points, so it is the count
    // of 0 itself that is refused. The other rows ask for at least one point.
    const struct {
        const char* what;
        const char* text;
        int points;
    } refused[] = {
        {"empty", "", 1},
        {"short", "  -1.0\r\n  sigmas\r\n", 2},
        {"no closing word", "  -1.0\r\n  2.0\r\n", 2},
        {"more points than anchors", "1\n2\n3\nsigmas\n", 2},
        {"a number in the regional format", "-1,5\nsigmas\n", 1},
        {"a number with text after it", "-1.5x\nsigmas\n", 1},
        {"an overflow field", "**********\nsigmas\n", 1},
        {"a blank line", "\nsigmas\n", 1},
        {"no points", "sigmas\n", 0},
    };
    for (const auto& r : refused)
        EXPECT_FALSE(steelStresses(r.text, r.points)) << r.what;
}

} // namespace
