#include "project_refusal.h"

#include "language.h"
#include "path_text.h"
#include "warning_box.h"

namespace tenacor::common {

namespace {

// A file's line may hold anything: a long value is quoted by its first characters.
std::string quotedValue(std::string_view value) {
    constexpr std::size_t longest = 24;
    return "(" + std::string(value.substr(0, longest)) + (value.size() > longest ? "..." : "") + ")";
}

BothLanguages ofValue(std::string_view value, const std::string& italian, const std::string& english) {
    const std::string quoted = quotedValue(value);
    return {"il valore " + quoted + " " + italian, "the value " + quoted + " " + english};
}

} // namespace

std::string lineRefusalClause(int code, const LineRefusal& refusal) {
    const bool italian = warnsInItalian(code);
    std::string text;
    if (refusal.line > 0) {
        text += (italian ? "riga " : "line ") + std::to_string(refusal.line);
        const std::string& name = italian ? refusal.name.italian : refusal.name.english;
        if (!name.empty()) text += " (" + name + ")";
        text += ", ";
    }
    return text + (italian ? refusal.why.italian : refusal.why.english);
}

std::string lineRefusalSentence(int code, const LineRefusal& refusal) {
    std::string text = lineRefusalClause(code, refusal);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string projectRefusalText(int code, const std::filesystem::path& file, const LineRefusal& refusal) {
    // The file on a line of its own, as the system spells it.
    return warningText(code, "Il file selezionato non è un file di progetto valido: ",
                       "The selected file is not a valid project file: ") +
           lineRefusalClause(code, refusal) + "\n" + pathText(file);
}

bool lastLineEnded(std::string_view text) {
    return text.empty() || text.back() == '\n';
}

BothLanguages lineCountReason(std::size_t lines, std::size_t expected) {
    const std::string counts = std::to_string(lines);
    const std::string wanted = std::to_string(expected);
    return {"ha " + counts + " righe invece di " + wanted + ".",
            "it has " + counts + " lines instead of " + wanted + "."};
}

BothLanguages unendedLineReason(std::string_view value) {
    return ofValue(value,
                   "non termina con il fine riga: il file è stato troncato e il valore può esserlo con esso.",
                   "has no line end: the file was cut short, and the value may be cut with it.");
}

BothLanguages optionReason(std::string_view value) {
    return ofValue(value, "non è True o False.", "is not True or False.");
}

BothLanguages tickReason(std::string_view value) {
    return ofValue(value, "non è 0 o 1.", "is not 0 or 1.");
}

BothLanguages positionReason(std::string_view value, int positions) {
    if (positions <= 0)
        return ofValue(value, "non è una posizione dell'elenco.", "is not a position of the list.");
    const std::string last = std::to_string(positions - 1);
    return ofValue(value, "non è una posizione dell'elenco, da 0 a " + last + ".",
                   "is not a position of the list, 0 to " + last + ".");
}

BothLanguages itemReason(std::string_view value) {
    return ofValue(value, "non è una voce dell'elenco.", "is not an item of the list.");
}

BothLanguages numberLineReason(NumberLineFault fault, std::string_view value) {
    if (fault == NumberLineFault::notANumber) return ofValue(value, "non è un numero.", "is not a number.");
    return ofValue(
        value,
        "non è scritto come la sua casella lo accetta: solo cifre, un punto o una virgola e il segno "
        "meno davanti.",
        "is not written as its box takes it: digits only, one point or comma and a minus sign in front.");
}

BothLanguages boxFaultReason(BoxNumberFault fault, const BoxName& box, std::string_view value, double limit) {
    const services::RegionalFormat ungrouped{'.', '\0'};
    return {boxValueFaultText(fault, box, value, limit, Italian, ungrouped),
            boxValueFaultText(fault, box, value, limit, English, ungrouped)};
}

} // namespace tenacor::common
