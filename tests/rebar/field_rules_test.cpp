#include "rebar/input/box_places.h"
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

// A value put in the place of the one typed is told: which box, the limit it passed in the
// regional format and what the box holds now, in Italian to the Italian user and in English to
// every other language code.
TEST(FieldRules, EveryReplacementNamesItsBoxAndLimit) {
    using enum ClampRule;
    struct Case {
        const char* box;
        ClampRule rule;
        const char* text;
        const char* italian; // under an Italian regional format
        const char* english; // under an English one
    };
    const Case cases[] = {
        {"Text24", controlla_copriferro, "1.5",
         "Barre post-installate, armatura superiore: copriferro minore del valore minimo (c_min = 20 mm: la "
         "casella ora contiene 20)",
         "Post-installed rebar, top reinforcement: cover is less than the minimum value (c_min = 20 mm: the "
         "box "
         "now holds 20)"},
        {"Text38", controlla_copriferro, "",
         "Struttura esistente, armatura inferiore: copriferro minore del valore minimo (c_min = 20 mm: la "
         "casella ora contiene 20)",
         "Existing structure, bottom reinforcement: cover is less than the minimum value (c_min = 20 mm: the "
         "box now holds 20)"},
        {"Text43", controlla_alfa3, "1000001",
         "Struttura esistente, armatura superiore: α3 maggiore del valore massimo (α3,max = 1: la casella "
         "ora "
         "contiene 1)",
         "Existing structure, top reinforcement: α3 is greater than the maximum value (α3,max = 1: the box "
         "now "
         "holds 1)"},
        {"Text2", controlla_alfa3, "0.5",
         "Barre post-installate, armatura inferiore: α3 minore del valore minimo (α3,min = 0,7: la casella "
         "ora "
         "contiene 0,7)",
         "Post-installed rebar, bottom reinforcement: α3 is less than the minimum value (α3,min = 0.7: the "
         "box "
         "now holds 0.7)"},
        {"Text6", controlla_angolo, "99999999999",
         "Sollecitazioni: angolo del modello tirante-puntone maggiore del valore massimo (θ_max = 45 °: la "
         "casella ora contiene 45)",
         "Loads: strut-and-tie angle is greater than the maximum value (θ_max = 45 °: the box now holds 45)"},
        {"Text6", controlla_angolo, "10",
         "Sollecitazioni: angolo del modello tirante-puntone minore del valore minimo (θ_min = 22 °: la "
         "casella "
         "ora contiene 22)",
         "Loads: strut-and-tie angle is less than the minimum value (θ_min = 22 °: the box now holds 22)"},
    };
    const auto warning = [](const Case& c, int code, const services::RegionalFormat& format) {
        return replacementWarning(c.rule, c.text, code, format, boxPlaceText(c.box, code));
    };
    const auto italian = services::RegionalFormat::italian();
    const auto english = services::RegionalFormat::english();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        EXPECT_EQ(warning(c, 3, italian), c.italian);
        EXPECT_EQ(warning(c, 1, english), c.english);
        EXPECT_EQ(warning(c, 2, english), c.english);
    }
    // The limit and what the box holds follow the regional format, not the language.
    EXPECT_EQ(
        warning(cases[3], 3, english),
        "Barre post-installate, armatura inferiore: α3 minore del valore minimo (α3,min = 0.7: la casella "
        "ora contiene 0.7)");
    EXPECT_EQ(
        warning(cases[3], 1, italian),
        "Post-installed rebar, bottom reinforcement: α3 is less than the minimum value (α3,min = 0,7: the "
        "box now holds 0,7)");
    EXPECT_FALSE(replacementWarning(controlla_copriferro, "20", 3, italian, "Text24"));
    EXPECT_FALSE(replacementWarning(controlla_angolo, "45", 1, english, "Text6"));
}

// A spacing below the least spacing is told with the least spacing worked out for the diameter:
// the larger of the product's multiple of the diameter and its absolute least value.
TEST(FieldRules, ASpacingTooSmallNamesItsBoxAndTheLeastSpacingOfItsDiameter) {
    struct Case {
        const char* prodotto;
        double d; // mm
        const char* text;
        const char* box;
        int code;
        const char* warning; // nullptr: enough
    };
    const Case cases[] = {
        // 5 x 25 = 125 > 50
        {"Tenacor RX 720", 25, "100", "Text11", 3,
         "Barre post-installate, armatura superiore: interasse minore del valore minimo (s_min = 125 mm: 5 "
         "volte il diametro di 25 mm e almeno 50 mm)"},
        {"Tenacor RX 720", 25, "124.9", "Text11", 1,
         "Post-installed rebar, top reinforcement: spacing is less than the minimum value (s_min = 125 mm: 5 "
         "times the diameter of 25 mm and at least 50 mm)"},
        {"Tenacor RX 720", 25, "125", "Text11", 1, nullptr},
        // 5 x 8 = 40 < 50
        {"Tenacor ZR LS", 8, "45", "Text31", 1,
         "Post-installed rebar, bottom reinforcement: spacing is less than the minimum value (s_min = 50 mm: "
         "5 times the diameter of 8 mm and at least 50 mm)"},
        // 4 x 12 = 48 > 40
        {"Tenacor RX 910 Quake", 12, "45", "Text31", 3,
         "Barre post-installate, armatura inferiore: interasse minore del valore minimo (s_min = 48 mm: 4 "
         "volte il diametro di 12 mm e almeno 40 mm)"},
        {"Tenacor RX 910 Quake", 12, "48", "Text31", 3, nullptr},
        {"Tenacor RX 910 Quake", 12, "", "Text31", 1,
         "Post-installed rebar, bottom reinforcement: spacing is less than the minimum value (s_min = 48 mm: "
         "4 times the diameter of 12 mm and at least 40 mm)"},
        {"Another product", 12, "10", "Text11", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prodotto) + " " + c.text);
        const auto format =
            c.code == 3 ? services::RegionalFormat::italian() : services::RegionalFormat::english();
        const auto warning =
            spacingWarning(c.prodotto, c.d, c.text, c.code, format, boxPlaceText(c.box, c.code));
        if (c.warning == nullptr) {
            EXPECT_FALSE(warning);
        } else {
            EXPECT_EQ(warning, c.warning);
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
