// The separators that a number box takes, typed and pasted, under the Italian and the English
// regional format, and the messages that name the box of one it refuses.
#include "common/number_entry.h"
#include "common/number_text.h"

#include <gtest/gtest.h>
#include <string>

namespace tenacor::common {
namespace {

using F = EntryFault;
const services::RegionalFormat it = services::RegionalFormat::italian();
const services::RegionalFormat en = services::RegionalFormat::english();

// A text typed key by key into an empty box, as the windows take it: a separator goes in as the
// point or is refused (the box keeps what it had, the keys after it go on), the other keys go in.
struct Typed {
    std::string text;
    std::vector<F> refused;
};
Typed typeKeys(std::string_view keys, const services::RegionalFormat& format, bool decimals = true) {
    Typed typed;
    for (const char key : keys) {
        if (key != '.' && key != ',') {
            typed.text += key;
            continue;
        }
        const int caret = static_cast<int>(typed.text.size());
        if (const auto fault = separatorKeyFault(key, typed.text, caret, 0, format, decimals))
            typed.refused.push_back(*fault);
        else
            typed.text += '.';
    }
    return typed;
}

// Every key of the examples under both formats: what the box holds and its number. A
// refused key leaves the text as it was; the keys after it make the number without the separator.
TEST(NumberEntry, SeparatorsTypedKeyByKey) {
    const struct {
        const char* keys;
        const services::RegionalFormat* format;
        const char* box;
        std::vector<F> refused;
    } rows[] = {
        // The format's own decimal separator is the decimal point, three decimals included.
        {"12,345", &it, "12.345", {}},
        {"1,125", &it, "1.125", {}},
        {"2.375", &en, "2.375", {}},
        {"1234.567", &en, "1234.567", {}},
        // A leading separator of either kind: no thousands stand before the first digit.
        {".5", &it, ".5", {}},
        {".125", &it, ".125", {}},
        {",5", &it, ".5", {}},
        {".5", &en, ".5", {}},
        {",125", &en, ".125", {}},
        {"-.5", &it, "-.5", {}},
        // The thousands separator after a digit: refused, and the digits after it make the thousand.
        {"1.000,5", &it, "1000.5", {F::thousandsPosition}},
        {"1.000.000", &it, "1000000", {F::thousandsPosition, F::thousandsPosition}},
        {"1.5", &it, "15", {F::thousandsPosition}},
        {"1,000.5", &en, "1000.5", {F::thousandsPosition}},
        // An English user under the Italian format: the comma is its decimal point, so the point
        // after it is a second separator, refused.
        {"12,500.5", &it, "12.5005", {F::secondSeparator}},
        {"1,000,5", &it, "1.0005", {F::secondSeparator}},
        {"0.5.", &en, "0.5", {F::secondSeparator}},
    };
    for (const auto& row : rows) {
        const Typed typed = typeKeys(row.keys, *row.format);
        EXPECT_EQ(typed.text, row.box) << row.keys;
        EXPECT_EQ(typed.refused, row.refused) << row.keys;
    }
    EXPECT_EQ(typeKeys("12.5", it, false).refused, std::vector<F>{F::wholeNumbersOnly});
    EXPECT_EQ(typeKeys(",5", en, false).refused, std::vector<F>{F::wholeNumbersOnly});
}

// The key replaces the selection and is judged at the caret: a separator typed over the one the box
// holds is no second, and one put before the digits has none before it.
TEST(NumberEntry, SeparatorKeyAtTheCaret) {
    EXPECT_EQ(separatorKeyFault(',', "1.5", 1, 1, it), std::nullopt);
    EXPECT_EQ(separatorKeyFault(',', "1.5", 3, 0, it), F::secondSeparator);
    EXPECT_EQ(separatorKeyFault('.', "125", 0, 0, it), std::nullopt);
    EXPECT_EQ(separatorKeyFault('.', "-125", 1, 0, it), std::nullopt);
    EXPECT_EQ(separatorKeyFault('.', "125", 1, 0, it), F::thousandsPosition);
    EXPECT_EQ(separatorKeyFault(',', "125", 1, 0, it), std::nullopt);
    EXPECT_EQ(separatorKeyFault(',', "125", 1, 0, en), F::thousandsPosition);
}

// A pasted text: one separator is the decimal point unless it is the format's thousands separator
// with a thousands reading (one to three digits not beginning with 0, then three).
TEST(NumberEntry, SeparatorsOfAPastedText) {
    const struct {
        const char* text;
        const services::RegionalFormat* format;
        std::optional<F> fault;
    } rows[] = {
        {"12,345", &it, std::nullopt},         {"2.375", &en, std::nullopt},
        {"1.125", &it, F::thousandsReading},   {"1,125", &en, F::thousandsReading},
        {"-12.500", &it, F::thousandsReading}, {"1.125", &en, std::nullopt},
        {"12.5", &it, std::nullopt},           {"1,5", &en, std::nullopt},
        {"1234.567", &it, std::nullopt},       {"0.125", &it, std::nullopt},
        {".125", &it, std::nullopt},           {"1.1250", &it, std::nullopt},
        {"1.000,5", &it, F::manySeparators},   {"1.000.000", &it, F::manySeparators},
        {"12,500.5", &it, F::manySeparators},  {"12,500.5", &en, F::manySeparators},
        {"1000", &it, std::nullopt},           {"", &it, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(wholeTextFault(row.text, *row.format), row.fault) << row.text;
    EXPECT_EQ(wholeTextFault("12.5", it, false), F::wholeNumbersOnly);
    EXPECT_EQ(wholeTextFault("12", it, false), std::nullopt);
}

// The messages name the box, in the warning's language, with the examples in the regional format.
TEST(NumberEntry, MessagesNameTheBox) {
    const BoxName box{"interasse superiore", "top spacing", "mm"};
    const struct {
        F fault;
        const char* text;
        int code;
        const services::RegionalFormat* format;
        const char* message;
    } rows[] = {
        {F::thousandsPosition, "", 3, &it,
         "La casella interasse superiore non accetta il punto dopo una cifra: il separatore decimale è la "
         "virgola (12,5) e un numero si scrive senza separatore delle migliaia (1000)."},
        {F::thousandsPosition, "", 1, &en,
         "The box top spacing does not take a comma after a digit: the decimal separator is the point "
         "(12.5), and a number is typed without a thousands separator (1000)."},
        {F::thousandsPosition, "", 1, &it,
         "The box top spacing does not take a point after a digit: the decimal separator is the comma "
         "(12,5), and a number is typed without a thousands separator (1000)."},
        {F::secondSeparator, "", 3, &it,
         "La casella interasse superiore ha già il separatore decimale: un numero ne ha uno solo e si "
         "scrive senza separatore delle migliaia (1000)."},
        {F::secondSeparator, "", 1, &en,
         "The box top spacing already holds a decimal separator: a number has one only and is typed "
         "without a thousands separator (1000)."},
        {F::wholeNumbersOnly, "", 3, &it,
         "La casella interasse superiore accetta solo numeri interi, senza separatore decimale."},
        {F::wholeNumbersOnly, "", 1, &en,
         "The box top spacing takes whole numbers only, without a decimal separator."},
        {F::manySeparators, "1.000,5", 3, &it,
         "Il valore incollato in interasse superiore (1.000,5) ha più di un separatore: un numero ha un solo "
         "separatore decimale, la virgola (12,5), e si scrive senza separatore delle migliaia "
         "(1000)."},
        {F::manySeparators, "12,500.5", 1, &en,
         "The value pasted into top spacing (12,500.5) has more than one separator: a number has one decimal "
         "separator only, the point (12.5), and is typed without a thousands separator (1000)."},
        // The proposals in the format's own notation: "1,125" to the Italian format, "1.125" to the English.
        {F::thousandsReading, "1.125", 3, &it,
         "Il valore incollato in interasse superiore (1.125): il punto seguito da tre cifre potrebbe "
         "separare "
         "le migliaia. Scrivere il numero senza separatore delle migliaia (1125), oppure con la virgola "
         "(1,125) se ha tre decimali."},
        {F::thousandsReading, "1,125", 1, &en,
         "The value pasted into top spacing (1,125): a comma followed by three digits may separate "
         "thousands. Type the number without a thousands separator (1125), or with the point (1.125) if it "
         "has three decimals."},
        {F::thousandsReading, "-12,500", 3, &en,
         "Il valore incollato in interasse superiore (-12,500): la virgola seguita da tre cifre potrebbe "
         "separare le migliaia. Scrivere il numero senza separatore delle migliaia (-12500), oppure con il "
         "punto (-12.500) se ha tre decimali."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(entryMessage(row.fault, box, row.text, row.code, *row.format), row.message);
}

// A box's point text in the messages: a number in the regional notation, anything else as it stands.
TEST(NumberEntry, BoxTextsAsTheMessagesShowThem) {
    EXPECT_EQ(shownNumber("0.7", it), "0,7");
    EXPECT_EQ(shownNumber("-.5", it), "-,5");
    EXPECT_EQ(shownNumber("0.7", en), "0.7");
    EXPECT_EQ(shownNumber("20", it), "20");
    EXPECT_EQ(shownNumber("1e308", it), "1e308");
    EXPECT_EQ(shownNumber("20abc", it), "20abc");
    EXPECT_EQ(shownNumber("1.2.3", it), "1.2.3");
    EXPECT_EQ(shownNumber(".", it), ".");
}

} // namespace
} // namespace tenacor::common
