#include "rebar/input/field_rules.h"

#include <gtest/gtest.h>

namespace tenacor::rebar::input {
namespace {

TEST(FieldRules, ClampsBringValuesIntoRangeAndKeepTheBounds) {
    using enum ClampRule;
    struct Case {
        ClampRule rule;
        const char* text;
        const char* expected; // nullptr: kept as typed
    };
    const Case cases[] = {
        {controlla_copriferro, "15", "20"},    {controlla_copriferro, "", "20"},
        {controlla_copriferro, "20", nullptr}, {controlla_copriferro, "19.9", "20"},
        {controlla_copriferro, "35", nullptr}, {controlla_alfa3, "1.2", "1"},
        {controlla_alfa3, "0.65", "0.7"},      {controlla_alfa3, "0.7", nullptr},
        {controlla_alfa3, "1", nullptr},       {controlla_alfa3, "", "0.7"},
        {controlla_alfa3, "0.85", nullptr},    {controlla_angolo, "60", "45"},
        {controlla_angolo, "", "22"},          {controlla_angolo, "22", nullptr},
        {controlla_angolo, "45", nullptr},     {controlla_angolo, "21.9", "22"},
        {controlla_angolo, "30", nullptr},
    };
    for (const Case& c : cases) {
        const auto result = clampedText(c.rule, c.text);
        if (c.expected == nullptr) {
            EXPECT_FALSE(result) << c.text;
        } else {
            ASSERT_TRUE(result) << c.text;
            EXPECT_EQ(*result, c.expected) << c.text;
        }
    }
}

TEST(FieldRules, LeastSpacingOfEachProduct) {
    EXPECT_DOUBLE_EQ(*minimumSpacing("Tenacor RX 720", 12), 60);
    EXPECT_DOUBLE_EQ(*minimumSpacing("Tenacor RX 720", 8), 50);
    EXPECT_DOUBLE_EQ(*minimumSpacing("Tenacor ZR LS", 10), 50);
    EXPECT_DOUBLE_EQ(*minimumSpacing("Tenacor RX 910 Quake", 12), 48);
    EXPECT_DOUBLE_EQ(*minimumSpacing("Tenacor RX 910 Quake", 8), 40);
    EXPECT_FALSE(minimumSpacing("Another product", 12));
}

} // namespace
} // namespace tenacor::rebar::input
