// The line text of the project files: values joined with CR LF and split again, the 8-bit Western
// code page both ways, the trimming and the letter case of a read value.
#include "common/project_lines.h"

#include <gtest/gtest.h>

using namespace tenacor::common;

namespace {

TEST(ProjectLines, ValuesComeBackAsTheyWereWritten) {
    const std::vector<std::string> values = {" 2", "", "città 12,5", "True"};
    const std::string utf8 = projectLinesText(values, LineEncoding::utf8);
    EXPECT_EQ(utf8, " 2\r\n\r\ncittà 12,5\r\nTrue\r\n");
    const std::string eightBit = projectLinesText(values, LineEncoding::westernEightBit);
    EXPECT_EQ(eightBit, " 2\r\n\r\ncitt\xE0 12,5\r\nTrue\r\n");
    const std::string back = fromWesternEightBit(eightBit);
    const std::vector<std::string_view> lines = splitLines(back);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), values);
}

TEST(ProjectLines, LinesEndAtLineFeedsWithOrWithoutCarriageReturn) {
    const struct {
        std::string_view text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", {}},       {"a\r\nb\r\n", {"a", "b"}}, {"a\nb", {"a", "b"}}, {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}}, {"a\rb\r\n", {"a\rb"}}, // a CR inside a line stays in the value
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
}

// A project file of three lines: the last one may lack its line end, an empty last value keeps its
// own, and a file cut at its last line end is one line short, whatever the value it lost.
TEST(ProjectLines, AFileCutAtItsLastLineEndIsOneLineShort) {
    const struct {
        std::string_view text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"a\r\nb\r\nc\r\n", {"a", "b", "c"}},
        {"a\r\nb\r\nc", {"a", "b", "c"}},
        {"a\r\nb\r\n\r\n", {"a", "b", ""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
}

TEST(ProjectLines, TheWesternCodePageKeepsItsCharactersOnly) {
    const struct {
        std::string_view utf8;
        std::string_view eightBit;
    } cases[] = {
        {"°è½ÿ", "\xB0\xE8\xBD\xFF"},
        {"€", "?"},        // beyond the code page
        {"1\xC3", "1?"},   // a sequence cut short
        {"a\x80z", "a?z"}, // a lone continuation byte
        {"𝑥=1", "?=1"},    // four bytes, one question mark
    };
    for (const auto& c : cases)
        EXPECT_EQ(toWesternEightBit(c.utf8), c.eightBit) << c.utf8;
    EXPECT_EQ(fromWesternEightBit("\xB0\xE8\xBD\xFF"), "°è½ÿ");
    // A value cut short at its end does not swallow the line's CR.
    EXPECT_EQ(projectLinesText({"1\xC3", "2"}, LineEncoding::westernEightBit), "1?\r\n2\r\n");
}

TEST(ProjectLines, ReadValuesAreTrimmedAndWordsCompareWithoutCase) {
    EXPECT_EQ(trimmedValue(" \t12,5 \t"), "12,5");
    EXPECT_EQ(trimmedValue(" 1 2 "), "1 2");
    EXPECT_EQ(trimmedValue("  "), "");
    EXPECT_TRUE(sameIgnoringCase("TRUE", "True"));
    EXPECT_TRUE(sameIgnoringCase("false", "False"));
    EXPECT_FALSE(sameIgnoringCase("Truth", "True"));
    EXPECT_FALSE(sameIgnoringCase("True ", "True"));
}

} // namespace
