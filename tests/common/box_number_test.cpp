// A typed box's text as a calculation takes it: one number as a whole and within the limit, or a
// fault that the message names.
#include "common/box_number.h"

#include <gtest/gtest.h>
#include <string>

namespace tenacor::common {
namespace {

TEST(BoxNumber, TextsAndTheirFaults) {
    using F = BoxNumberFault;
    struct Row {
        std::string text;
        std::optional<F> fault;
    };
    const Row rows[] = {
        {"", std::nullopt},             // an empty box reads 0
        {"  ", std::nullopt},           //
        {"12.5", std::nullopt},         //
        {"-3", std::nullopt},           //
        {" 7 ", std::nullopt},          // blanks around the number
        {".5", std::nullopt},           //
        {"1000000", std::nullopt},      // the limit itself
        {"-1e6", std::nullopt},         //
        {"1000000.01", F::beyondLimit}, //
        {"1e308", F::beyondLimit},      // finite, far beyond
        {"-1e400", F::beyondLimit},     // beyond every double
        {std::string(400, '9'), F::beyondLimit},
        {"0." + std::string(400, '0') + "1", F::tooSmall}, // below every double: not 0, not huge
        {"-1e-400", F::tooSmall},                          //
        {"1e-308", F::tooSmall},                           // below the least magnitude
        {"1e-307", std::nullopt},                          // the least magnitude itself
        {"0.000", std::nullopt},                           // 0 is a number of its own
        {"0e-400", std::nullopt},                          //
        {"20abc", F::notANumber},                          // never read as its leading 20
        {"1,234.5", F::notANumber},                        // never read as 1
        {"1 2", F::notANumber},                            //
        {"-", std::nullopt},                               // no digit yet: the completeness check asks for it
        {".", std::nullopt},                               //
        {"abc", std::nullopt},                             //
        {"12,5", F::notANumber},                           // the boxes hold a point
        // Other than 0 and below the doubles' range, with or without an exponent: too small, never
        // too large, and never calculated as 0.
        {"-0." + std::string(400, '0') + "1", F::tooSmall},
        {"1e-310", F::tooSmall}, // a double, but without its full precision
        {"0." + std::string(400, '0'), std::nullopt},
        {"0." + std::string(300, '0') + "1", std::nullopt}, // 1e-301 is a double like any other
    };
    for (const Row& row : rows)
        EXPECT_EQ(boxNumberFault(row.text, 1e6), row.fault) << "\"" << row.text << "\"";
}

// The least value of a box: a negative length or lever arm is refused wherever it comes from, 0 is
// left to the completeness checks. The point of a box is its decimal point: "1.000" is one, and
// "1234.567" a decimal, as a project file of earlier versions holds them.
TEST(BoxNumber, LeastValuesAndPointDecimals) {
    using F = BoxNumberFault;
    using S = BoxSign;
    const struct {
        const char* text;
        S sign;
        std::optional<F> fault;
    } rows[] = {
        {"-5", S::positive, F::belowLeast},
        {"-5", S::notNegative, F::belowLeast},
        {"-5", S::any, std::nullopt},
        {"-0.01", S::notNegative, F::belowLeast},
        {"0", S::positive, std::nullopt},  // not yet given
        {"-0", S::positive, std::nullopt}, //
        {"0", S::notNegative, std::nullopt},
        {"20", S::positive, std::nullopt},
        {"1.000", S::any, std::nullopt},
        {"12.375", S::positive, std::nullopt},
        {"1234.567", S::positive, std::nullopt},
        {"-1.000", S::positive, F::belowLeast},
        {"0.125", S::positive, std::nullopt},
        {"-2000000", S::positive, F::beyondLimit},
        {"-20abc", S::positive, F::notANumber},
    };
    for (const auto& row : rows)
        EXPECT_EQ(boxNumberFault(row.text, 1e6, row.sign), row.fault) << "\"" << row.text << "\"";
}

// What a program writes into a typed box is taken back by it as the same number.
TEST(BoxNumber, TextsTheProgramWritesReadOneWay) {
    EXPECT_EQ(boxText(110.5), "110.5");
    EXPECT_EQ(boxText(1000), "1000");
    EXPECT_EQ(boxText(40.125), "40.125");
    EXPECT_EQ(boxText(-1.5), "-1.5");
    EXPECT_EQ(boxText(0.125), "0.125");
}

TEST(BoxNumber, MessagesNameTheBoxAndTheLimit) {
    const BoxName box{"distanza", "distance", "mm"};
    EXPECT_EQ(boxNumberMessage(BoxNumberFault::beyondLimit, box, "1e308", 1e6, 1,
                               services::RegionalFormat::english()),
              "The value of distance (1e308) cannot be used in the calculation: its magnitude may not exceed "
              "1,000,000 mm.");
    EXPECT_EQ(
        boxNumberMessage(BoxNumberFault::beyondLimit, box, "1e308", 1e6, 3,
                         services::RegionalFormat::italian()),
        "Il valore di distanza (1e308) non può essere usato nel calcolo: in valore assoluto non può superare "
        "1.000.000 mm.");
    EXPECT_EQ(boxNumberMessage(BoxNumberFault::notANumber, box, "20abc", 1e6, 1,
                               services::RegionalFormat::english()),
              "The value of distance (20abc) is not a number: correct it to run the calculation.");
    EXPECT_EQ(boxNumberMessage(BoxNumberFault::notANumber, box, "20abc", 1e6, 3,
                               services::RegionalFormat::italian()),
              "Il valore di distanza (20abc) non è un numero: correggerlo per eseguire il calcolo.");
    // Below the least value of a box without a unit; the flows of the windows show the others.
    EXPECT_EQ(boxNumberMessage(BoxNumberFault::belowLeast, {"alfaM", "alfaM", "", BoxSign::positive}, "-2",
                               1e6, 3, services::RegionalFormat::italian()),
              "Il valore di alfaM (-2) non può essere usato nel calcolo: deve essere maggiore di 0.");
    // A number too small to be told from 0, with the least magnitude in the regional format; the box's
    // point text is quoted in it too.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(
        boxNumberMessage(BoxNumberFault::tooSmall, box, tiny, 1e6, 1, services::RegionalFormat::english()),
        "The value of distance (0.0000000000000000000000...) cannot be used in the calculation: it is "
        "too small; a number other than 0 may not be less than 1E-307 mm in magnitude.");
    EXPECT_EQ(
        boxNumberMessage(BoxNumberFault::tooSmall, box, tiny, 1e6, 3, services::RegionalFormat::italian()),
        "Il valore di distanza (0,0000000000000000000000...) non può essere usato nel calcolo: è troppo "
        "piccolo; un numero diverso da 0 non può essere minore di 1E-307 mm in valore assoluto.");
    // A long text is quoted by its first 24 characters.
    EXPECT_EQ(boxNumberMessage(BoxNumberFault::beyondLimit, {"s", "s", ""}, std::string(400, '9'), 1e6, 1,
                               services::RegionalFormat::english()),
              "The value of s (" + std::string(24, '9') +
                  "...) cannot be used in the calculation: its magnitude may not exceed 1,000,000.");
}

} // namespace
} // namespace tenacor::common
