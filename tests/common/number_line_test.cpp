// A number box's line of a project file: taken when its box would take it from the keys, refused
// otherwise with a message that names the box and quotes the value.
#include "common/number_line.h"

#include <gtest/gtest.h>
#include <string>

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
    struct Row {
        std::string value;
        std::optional<F> fault;
    };
    const Row rows[] = {
        {"", std::nullopt},                    // a box left empty
        {"12.5", std::nullopt},                //
        {"-3", std::nullopt},                  //
        {".5", std::nullopt},                  //
        {"1.000", std::nullopt},               // "1,000" with its comma turned into the point
        {"99999999", std::nullopt},            // beyond the calculation's limit: Calcola names it
        {std::string(400, '9'), std::nullopt}, // more digits than a double holds, as typed
        {"-", std::nullopt},                   // the first key of a negative number
        {"x", F::notANumber},                  //
        {"NaN", F::notANumber},                // never an empty box
        {"nan", F::notANumber},                //
        {"inf", F::notANumber},                //
        {"-inf", F::notANumber},               //
        {"Infinity", F::notANumber},           //
        {"12abc", F::notANumber},              // never its leading 12
        {"1.000.5", F::notANumber},            // "1,000.5"
        {"1 2", F::notANumber},                //
        {"0x10", F::notANumber},               //
        {"--5", F::notANumber},                //
        {"1e308", F::notAsTyped},              // a number, but no key writes an exponent
        {"1E5", F::notAsTyped},                //
        {"+5", F::notAsTyped},                 //
        {"1e400", F::notAsTyped},              //
    };
    for (const Row& row : rows)
        EXPECT_EQ(numberLineFault(row.value, keys), row.fault) << "\"" << row.value << "\"";
    // A box without a minus key refuses a sign that another box would take.
    const auto unsigned_keys = [](std::string_view text) { return text.find('-') == std::string_view::npos; };
    EXPECT_EQ(numberLineFault("-3", unsigned_keys), F::notAsTyped);
    EXPECT_EQ(numberLineFault("-", unsigned_keys), F::notANumber);
}

TEST(NumberLine, MessagesNameTheBoxAndQuoteTheValue) {
    const BoxName box{"spessore giunti", "joint thickness", "mm"};
    EXPECT_EQ(numberLineMessage(NumberLineFault::notANumber, box, "NaN", 3),
              "Il valore di spessore giunti (NaN) non è un numero.");
    EXPECT_EQ(numberLineMessage(NumberLineFault::notANumber, box, "NaN", 1),
              "The value of joint thickness (NaN) is not a number.");
    EXPECT_EQ(numberLineMessage(NumberLineFault::notAsTyped, box, "1e308", 3),
              "Il valore di spessore giunti (1e308) non è scritto come la sua casella lo accetta: solo "
              "cifre, un punto o una virgola e il segno meno davanti.");
    EXPECT_EQ(numberLineMessage(NumberLineFault::notAsTyped, box, "1e308", 1),
              "The value of joint thickness (1e308) is not written as its box takes it: digits only, one "
              "point or comma and a minus sign in front.");
    // A long value is quoted by its first 24 characters.
    EXPECT_EQ(numberLineMessage(NumberLineFault::notANumber, box, std::string(30, 'x'), 1),
              "The value of joint thickness (" + std::string(24, 'x') + "...) is not a number.");
}

} // namespace
} // namespace tenacor::common
