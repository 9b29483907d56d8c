#include "number_entry.h"

#include "language.h"
#include "number_text.h"
#include "warning_box.h"

#include <algorithm>

namespace tenacor::common {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSeparator(char c) {
    return c == '.' || c == ',';
}

// Whether the text holds a separator outside the selection, which a key replaces.
bool separatorOutside(std::string_view text, int selStart, int selLength) {
    const std::size_t start =
        static_cast<std::size_t>(std::clamp(selStart, 0, static_cast<int>(text.size())));
    const std::size_t end = std::min(text.size(), start + static_cast<std::size_t>(std::max(selLength, 0)));
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isSeparator(text[i]) && (i < start || i >= end)) return true;
    return false;
}

// Whether the text is a sign or none, one to three digits that do not begin with 0, the separator
// and exactly three digits: a thousand times its decimal reading where the separator separates
// thousands. "1234.567" and "0.125" have no such reading.
bool thousandsReading(std::string_view text, char separator) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos || at == 0 || at > 3 || text.front() == '0') return false;
    const std::string_view whole = text.substr(0, at);
    const std::string_view after = text.substr(at + 1);
    return std::all_of(whole.begin(), whole.end(), isDigit) && after.size() == 3 &&
           std::all_of(after.begin(), after.end(), isDigit);
}

std::string quotedText(std::string_view text) {
    constexpr std::size_t longest = 24;
    return std::string(text.substr(0, longest)) + (text.size() > longest ? "..." : "");
}

// "il punto" / "a point", "la virgola" / "a comma"; with `the`, "the point".
std::string separatorItalian(char c) {
    return c == ',' ? "la virgola" : "il punto";
}
std::string separatorEnglish(char c, bool the = false) {
    return std::string(the ? "the " : "a ") + (c == ',' ? "comma" : "point");
}

} // namespace

EntrySeparators entrySeparators(const services::RegionalFormat& format) {
    if (format.decimalSeparator == ',') return {',', '.'};
    return {'.', ','};
}

std::optional<EntryFault> separatorKeyFault(char key, std::string_view text, int selStart, int selLength,
                                            const services::RegionalFormat& format, bool decimals) {
    if (!decimals) return EntryFault::wholeNumbersOnly;
    if (separatorOutside(text, selStart, selLength)) return EntryFault::secondSeparator;
    // Before the first digit no thousands can stand: ".5" is a half under either format.
    const std::string_view before =
        text.substr(0, static_cast<std::size_t>(std::clamp(selStart, 0, static_cast<int>(text.size()))));
    if (key == entrySeparators(format).thousands && std::any_of(before.begin(), before.end(), isDigit))
        return EntryFault::thousandsPosition;
    return std::nullopt;
}

std::optional<EntryFault> wholeTextFault(std::string_view text, const services::RegionalFormat& format,
                                         bool decimals) {
    const auto separators = std::count_if(text.begin(), text.end(), isSeparator);
    if (separators == 0) return std::nullopt;
    if (!decimals) return EntryFault::wholeNumbersOnly;
    if (separators > 1) return EntryFault::manySeparators;
    if (thousandsReading(text, entrySeparators(format).thousands)) return EntryFault::thousandsReading;
    return std::nullopt;
}

std::string entryMessage(EntryFault fault, const BoxName& box, std::string_view text, int code,
                         const services::RegionalFormat& format) {
    const std::string name = warningText(code, box.italian, box.english);
    const auto [decimal, thousands] = entrySeparators(format);
    const std::string example = std::string("12") + decimal + "5";
    // Without a thousands separator: what every refusal asks for.
    const std::string noThousandsIt = "si scrive senza separatore delle migliaia (1000)";
    const std::string noThousandsEn = "is typed without a thousands separator (1000)";
    switch (fault) {
    case EntryFault::secondSeparator:
        return warningText(
            code,
            "La casella " + name + " ha già il separatore decimale: un numero ne ha uno solo e " +
                noThousandsIt + ".",
            "The box " + name + " already holds a decimal separator: a number has one only and " +
                noThousandsEn + ".");
    case EntryFault::thousandsPosition:
        return warningText(code,
                           "La casella " + name + " non accetta " + separatorItalian(thousands) +
                               " dopo una cifra: il separatore decimale è " + separatorItalian(decimal) +
                               " (" + example + ") e un numero " + noThousandsIt + ".",
                           "The box " + name + " does not take " + separatorEnglish(thousands) +
                               " after a digit: the decimal separator is " + separatorEnglish(decimal, true) +
                               " (" + example + "), and a number " + noThousandsEn + ".");
    case EntryFault::wholeNumbersOnly:
        return warningText(code,
                           "La casella " + name + " accetta solo numeri interi, senza separatore decimale.",
                           "The box " + name + " takes whole numbers only, without a decimal separator.");
    case EntryFault::manySeparators:
        return warningText(code,
                           "Il valore incollato in " + name + " (" + quotedText(text) +
                               ") ha più di un separatore: un numero ha un solo separatore decimale, " +
                               separatorItalian(decimal) + " (" + example + "), e " + noThousandsIt + ".",
                           "The value pasted into " + name + " (" + quotedText(text) +
                               ") has more than one separator: a number has one decimal separator only, " +
                               separatorEnglish(decimal, true) + " (" + example + "), and " + noThousandsEn +
                               ".");
    case EntryFault::thousandsReading: break;
    }
    // The two readings of the pasted text, each in the format's notation.
    std::string whole(text);
    whole.erase(std::remove(whole.begin(), whole.end(), thousands), whole.end());
    std::string decimals(text);
    std::replace(decimals.begin(), decimals.end(), thousands, decimal);
    const bool comma = thousands == ',';
    return warningText(
        code,
        "Il valore incollato in " + name + " (" + quotedText(text) + "): " + separatorItalian(thousands) +
            (comma ? " seguita" : " seguito") +
            " da tre cifre potrebbe separare le migliaia. Scrivere il numero senza separatore "
            "delle migliaia (" +
            whole + "), oppure con " + separatorItalian(decimal) + " (" + decimals + ") se ha tre decimali.",
        "The value pasted into " + name + " (" + quotedText(text) + "): " + separatorEnglish(thousands) +
            " followed by three digits may separate thousands. Type the number without a "
            "thousands separator (" +
            whole + "), or with " + separatorEnglish(decimal, true) + " (" + decimals +
            ") if it has three decimals.");
}

int typedSeparator(forms::Program& program, const BoxName& box, int key, std::string_view text, int selStart,
                   int selLength) {
    const services::RegionalFormat format = program.services().numberFormat();
    const auto fault =
        separatorKeyFault(static_cast<char>(key), text, selStart, selLength, format, !box.wholeNumber);
    if (!fault) return '.';
    showWarning(program, entryMessage(*fault, box, text, lingua(program), format));
    return 0;
}

forms::TextBox::WholeTextRule wholeNumberRule(forms::Program& program, BoxName box,
                                              forms::TextBox::WholeTextRule keys) {
    return [&program, box, keys = std::move(keys)](std::string_view text) -> std::optional<std::string> {
        const int code = lingua(program);
        const services::RegionalFormat format = program.services().numberFormat();
        const auto refuse = [&program](const std::string& message) {
            showWarning(program, message);
            return std::nullopt;
        };
        if (const auto fault = wholeTextFault(text, format, !box.wholeNumber))
            return refuse(entryMessage(*fault, box, text, code, format));
        std::string pointed(text);
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        std::optional<std::string> taken = keys(pointed);
        if (taken || box.sign == BoxSign::any) return taken;
        if (const auto value = boxValue(pointed); value && *value < 0)
            return refuse(boxNumberMessage(BoxNumberFault::belowLeast, box, text, 0, code, format));
        return taken;
    };
}

} // namespace tenacor::common
