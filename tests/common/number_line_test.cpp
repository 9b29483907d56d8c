// A number box's line of a project file: taken when its box would take it from the keys, refused
// otherwise (project_refusal_test says how).
#include "common/number_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tenacor::common {
namespace {

// A box whose keys write digits, one point and a minus sign in front, as the number boxes do.
bool keys(std::string_view text) {
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i == 0) continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
    }
    return true;
}

TEST(NumberLine, ValuesAndTheirFaults) {
    using F = NumberLineFault;
    // Taken: a box left empty, decimals, "1,000" with its comma turned into the point, numbers
    // beyond the calculation's limit ("Calcola" names them) or beyond a double's digits as typed,
    // and the first key of a negative number.
    for (const std::string& value :
         std::vector<std::string>{"", "12.5", "-3", ".5", "1.000", "99999999", std::string(400, '9'), "-"})
        EXPECT_EQ(numberLineFault(value, keys), std::nullopt) << "\"" << value << "\"";
    // No number: never an empty box, never the leading 12 of "12abc" or the 1 of "1,000.5".
    for (const char* value :
         {"x", "NaN", "nan", "inf", "-inf", "Infinity", "12abc", "1.000.5", "1 2", "0x10", "--5"})
        EXPECT_EQ(numberLineFault(value, keys), F::notANumber) << value;
    // A number, but one that no key writes: an exponent, a plus sign.
    for (const char* value : {"1e308", "1E5", "+5", "1e400"})
        EXPECT_EQ(numberLineFault(value, keys), F::notAsTyped) << value;
    // A box without a minus key refuses a sign that another box would take.
    const auto unsignedKeys = [](std::string_view text) { return text.find('-') == std::string_view::npos; };
    EXPECT_EQ(numberLineFault("-3", unsignedKeys), F::notAsTyped);
    EXPECT_EQ(numberLineFault("-", unsignedKeys), F::notANumber);
}

} // namespace
} // namespace tenacor::common
