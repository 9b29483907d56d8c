#include "common/language.h"
#include "rebar/input/project_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace tenacor::rebar::input {
namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(TENACOR_REBAR_FIXTURES) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProjectFile, ItsOwnFilesReadBackToTheSameBytes) {
    for (const char* name : {"new_it.RebarITATernu", "joint_it.RebarITATernu", "anchorage_en.RebarENTernu"}) {
        const std::string bytes = fixture(name);
        const auto values = parseProject(bytes);
        ASSERT_TRUE(values) << name;
        EXPECT_EQ(values->size(), 50u);
        EXPECT_EQ(projectBytes(values.value()), bytes) << name;
    }
}

// One line of the joint's file changed, and whether the reader takes it (with the value it puts
// into the window) or refuses the whole file.
struct LineCase {
    int line;
    const char* text;
    const char* expected; // nullptr: the file is refused
};

TEST(ProjectFile, TextsComeWithAPointForTheirComma) {
    // The English per-metre widths are written with their grouping comma; the window keeps its own
    // per-metre widths, so the file of a new project still saves back byte for byte (window tests).
    const auto values = parseProject(fixture("new_en.RebarENTernu"));
    ASSERT_TRUE(values);
    EXPECT_EQ(values.value()[18], "1.000");
    EXPECT_EQ(values.value()[33], "1.000");
}

TEST(ProjectFile, TheReaderRunsTheRulesOfTheBoxes) {
    const LineCase cases[] = {
        {40, "4O", nullptr},    // a letter no key of the cover box can type
        {40, "1.2.3", nullptr}, // a second point
        {40, "-40", nullptr},   // no sign in a positive box
        {40, "040", nullptr},   // no leading zero
        {21, "12.5", nullptr},  // a diameter of existing bars is whole
        {12, "1,5", "1.5"},     // a comma becomes a point
        {12, "-50", "-50"},     // the actions take a sign
        {12, "5-3", nullptr},   // signs the keys type, but no number
        {12, "-", "-"},         // a sign alone, as the keys write it before the digits
        // Values out of range are read as the file holds them: Open brings them into range in
        // their boxes, each with its warning (the flows corrected_on_open_*).
        {40, "15", "15"},      // a cover below 20
        {45, "1.3", "1.3"},    // alpha_3 above 1
        {45, "0.5", "0.5"},    // and below 0.7
        {13, "60", "60"},      // the angle above 45
        {40, "  40  ", "40"},  // blanks around a value
        {1, "true", "True"},   // options in any case
        {1, "Vero", nullptr},  //
        {18, " 10", nullptr},  // beyond the nine concrete classes
        {18, "-1", nullptr},   // a list with nothing selected
        {38, " 9", " 9"},      // the last diameter
        {38, " 10", nullptr},  //
        {2, "True", nullptr},  // two application types
        {7, "False", nullptr}, // no limit state
        {9, "True", nullptr},  // both load modes
        {50, " 2", nullptr},   // no third product
        {46, " 1", nullptr},   // alpha_4 is fixed at 1 for lapped bars
    };
    const std::string joint = fixture("joint_it.RebarITATernu");
    for (const LineCase& c : cases) {
        auto lines = parseProject(joint).value();
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        const auto values = parseProject(projectBytes(lines));
        if (c.expected == nullptr) {
            EXPECT_FALSE(values) << "line " << c.line << " '" << c.text << "'";
        } else {
            ASSERT_TRUE(values) << "line " << c.line << " '" << c.text << "'";
            EXPECT_EQ(values.value()[static_cast<std::size_t>(c.line - 1)], c.expected) << "line " << c.line;
        }
    }
}

TEST(ProjectFile, BoxesThatTheChoicesLockStayEmpty) {
    auto values = parseProject(fixture("anchorage_en.RebarENTernu")).value();
    auto refused = [&](int line, const char* text) {
        auto changed = values;
        changed[static_cast<std::size_t>(line - 1)] = text;
        return !parseProject(projectBytes(changed));
    };
    EXPECT_TRUE(refused(21, "12"));   // existing bars under application type 3
    EXPECT_TRUE(refused(10, "5"));    // an action under the ultimate state
    EXPECT_TRUE(refused(33, "1"));    // the transverse pressure on existing bars of type 3
    EXPECT_TRUE(refused(50, " 1"));   // the rapid setting has one product
    EXPECT_FALSE(refused(49, "1.5")); // the pressure on the new bars is free
}

TEST(ProjectFile, ShortLongAndEmptyFilesAreRefused) {
    const std::string joint = fixture("joint_it.RebarITATernu");
    EXPECT_FALSE(parseProject(fixture("short.RebarITATernu")));
    EXPECT_FALSE(parseProject(joint + "extra\r\n"));
    EXPECT_FALSE(parseProject(""));
    // Cut inside its last line: the line end is missing, and the value may be with it.
    const auto cut = parseProject(joint.substr(0, joint.size() - 2));
    ASSERT_FALSE(cut);
    const common::LineRefusal& refusal = cut.error().kind.line;
    EXPECT_EQ(refusal.line, 50);
    EXPECT_EQ(refusal.name.english, "Product and installation conditions: product");
}

TEST(ProjectFile, TheExtensionIsAppendedOnlyWhenMissing) {
    EXPECT_EQ(*projectFileName("/p/progetto", common::Italian), "/p/progetto.RebarITATernu");
    EXPECT_EQ(*projectFileName("/p/progetto", common::English), "/p/progetto.RebarENTernu");
    EXPECT_EQ(*projectFileName("/p/progetto.RebarITATernu", common::Italian), "/p/progetto.RebarITATernu");
    EXPECT_EQ(*projectFileName("/p/progetto.rebaritaternu", common::Italian), "/p/progetto.rebaritaternu");
    EXPECT_EQ(*projectFileName("/p/progetto.RebarITATernu", common::English),
              "/p/progetto.RebarITATernu.RebarENTernu");
    EXPECT_FALSE(projectFileName("/p/progetto", 2));
}

} // namespace
} // namespace tenacor::rebar::input
