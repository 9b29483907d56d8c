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
        {"20abc", F::notANumber},   // never read as its leading 20
        {"1,234.5", F::notANumber}, // never read as 1
        {"1 2", F::notANumber},     //
        {"-", std::nullopt},        // no digit yet: the completeness check asks for it
        {".", std::nullopt},        //
        {"abc", std::nullopt},      //
        {"12,5", F::notANumber},    // the boxes hold a point
    };
    for (const Row& row : rows)
        EXPECT_EQ(boxNumberFault(row.text, 1e6), row.fault) << "\"" << row.text << "\"";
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
    // A long text is quoted by its first 24 characters.
    EXPECT_EQ(boxNumberMessage(BoxNumberFault::beyondLimit, {"s", "s", ""}, std::string(400, '9'), 1e6, 1,
                               services::RegionalFormat::english()),
              "The value of s (" + std::string(24, '9') +
                  "...) cannot be used in the calculation: its magnitude may not exceed 1,000,000.");
}

} // namespace
} // namespace tenacor::common
