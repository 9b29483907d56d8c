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
        {controlla_angolo, "30", nullptr},     {controlla_angolo, "99999999999", "45"},
        {controlla_alfa3, "1000001", "1"},     {controlla_copriferro, "1.5", "20"},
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

// A value put in the place of the one typed is told: the limit it passed and what the box holds
// now, in Italian to the Italian user and in English to every other language code.
TEST(FieldRules, EveryReplacementHasItsWarning) {
    using enum ClampRule;
    struct Case {
        ClampRule rule;
        const char* text;
        const char* italian;
        const char* english;
    };
    const Case cases[] = {
        {controlla_copriferro, "1.5",
         "Copriferro minore del valore minimo (c_min = 20 mm: la casella ora contiene 20)",
         "Cover is less than the minimum value (c_min = 20 mm: the box now holds 20)"},
        {controlla_copriferro, "",
         "Copriferro minore del valore minimo (c_min = 20 mm: la casella ora contiene 20)",
         "Cover is less than the minimum value (c_min = 20 mm: the box now holds 20)"},
        {controlla_alfa3, "1000001",
         "Valore di α3 maggiore del valore massimo (α3,max = 1: la casella ora contiene 1)",
         "α3 is greater than the maximum value (α3,max = 1: the box now holds 1)"},
        {controlla_alfa3, "0.5",
         "Valore di α3 minore del valore minimo (α3,min = 0.7: la casella ora contiene 0.7)",
         "α3 is less than the minimum value (α3,min = 0.7: the box now holds 0.7)"},
        {controlla_angolo, "99999999999",
         "Angolo del modello tirante-puntone maggiore del valore massimo (θ_max = 45 °: la casella ora "
         "contiene 45)",
         "Strut-and-tie angle is greater than the maximum value (θ_max = 45 °: the box now holds 45)"},
        {controlla_angolo, "10",
         "Angolo del modello tirante-puntone minore del valore minimo (θ_min = 22 °: la casella ora contiene "
         "22)",
         "Strut-and-tie angle is less than the minimum value (θ_min = 22 °: the box now holds 22)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replacementWarning(c.rule, c.text, 3), c.italian) << c.text;
        EXPECT_EQ(replacementWarning(c.rule, c.text, 1), c.english) << c.text;
        EXPECT_EQ(replacementWarning(c.rule, c.text, 2), c.english) << c.text;
    }
    EXPECT_FALSE(replacementWarning(controlla_copriferro, "20", 3));
    EXPECT_FALSE(replacementWarning(controlla_angolo, "45", 1));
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
