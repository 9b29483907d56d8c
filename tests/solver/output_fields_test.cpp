// Every row of the result files holds finite numbers that fit their fields, also for the largest
// plate the designer's boxes describe: a number too wide for its field in fixed point is written
// in exponent form within it.
#include "base_plate_input.h"
#include "solver_run.h"
#include "test_folder.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace solver {
namespace {

std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

// Whether the columns of a row are fields of these widths, each one finite number and nothing else.
::testing::AssertionResult fieldsOf(const std::string& row, const std::vector<int>& widths) {
    std::size_t at = 0;
    for (const int width : widths) {
        const std::string field = row.substr(at, static_cast<std::size_t>(width));
        at += static_cast<std::size_t>(width);
        const std::size_t first = field.find_first_not_of(' ');
        if (first == std::string::npos) return ::testing::AssertionFailure() << "empty field in " << row;
        char* end = nullptr;
        const double value = std::strtod(field.c_str() + first, &end);
        if (end != field.c_str() + field.size() || !std::isfinite(value))
            return ::testing::AssertionFailure() << "field \"" << field << "\" in " << row;
    }
    if (at != row.size())
        return ::testing::AssertionFailure() << "row of " << row.size() << " characters: " << row;
    return ::testing::AssertionSuccess();
}

// Four M30 rods of class 8.8 on a plate of 1,000,000 x 1,000,000 mm of C50/60, 999,000 mm apart,
// NSd = -1,000,000 kN, MSd1 = 1,000,000 kNm, MSd2 = 500,000 kNm: the section's crushing force,
// 28.33 x 10^12 mm2, is 2.833E+13 N, far too wide for the ten characters of its field.
TEST(OutputFields, LargestPlateOfTheDesignerWritesOnlyFiniteNumbersThatFit) {
    const test::TestFolder folder;
    folder.write("1.in", bench::solverInputText(bench::basePlate(4, 30, 1e6, 1e6, 999000, 999000,
                                                                 "classe 8.8", 50, -1e6, 1e6, 5e5)));
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    ASSERT_EQ(result.status, RunStatus::success) << console.str();
    const std::vector<std::string> mom = rowsOf(folder.read("mom.out"));
    ASSERT_FALSE(mom.empty());
    for (const std::string& row : mom)
        EXPECT_TRUE(fieldsOf(row, {26, 26, 26, 26, 26, 26, 26, 26, 10, 10, 10}));
    EXPECT_EQ(mom.back().substr(218), " 2.833E+13 2.833E+13");
    for (const std::string& row : rowsOf(folder.read("DOM.out")))
        EXPECT_TRUE(fieldsOf(row, {12, 12}));
    const std::vector<std::string> cur = rowsOf(folder.read("cur.out"));
    ASSERT_EQ(cur.size(), 5U);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(fieldsOf(cur[k], {26}));
}

} // namespace
} // namespace solver
