#include "project_file.h"

#include "box_values.h"
#include "common/box_number.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/project_lines.h"
#include "common/project_save.h"
#include "key_filter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tenacor::designer::input {

namespace {

using enum LineForm;

constexpr FileLine righe[] = {
    {"Check3", Spunta},
    {"Option1", Opzione},
    {"Option2", Opzione},
    {"Check4", Spunta},
    {"Combo3", Posizione},
    {"Combo4", Posizione},
    {"Combo6", Posizione},
    {"Combo8", Posizione},
    {"Check1", Spunta},
    {"Combo7", Posizione},
    {"Combo5", Posizione},
    {"Combo9", Posizione},
    {"Combo10", Posizione},
    {"Combo12", Posizione},
    {"Combo1", Posizione},
    {"Combo11", Numero},
    {"Text10", Testo},
    {"Text33", Testo},
    {"Text85", Testo},
    {"Text87", Testo},
    {"Text45", Testo},
    {"Text46", Testo},
    {"Text50", Testo},
    {"Text54", Testo},
    {"Text14", Testo, Families::RodsOnly},
    {"Text13", Testo, Families::RodsOnly},
    {"Text11", Testo, Families::RodsOnly},
    {"Combo2", Braccio},
    {"Text1", Testo},
    {"Text2", Testo},
    {"Check2", Spunta},
    {"Text55", Testo},
    {"Text19", Testo},
    {"Text67", Testo},
    {"Text3", Testo},
    {"Text4", Testo},
    {"Text58", Testo},
    {"Text70", Testo},
    {"Text88", Testo},
    {"Text5", Testo},
    {"Text6", Testo},
};

bool validPosition(std::string_view text) {
    if (text == "-1") return true;
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool validLeverArmCase(const base::Family& family, std::string_view text) {
    for (int i = 0; i < family.leverArmCases; ++i) {
        const Caption& caso = leverArmCaseTexts()[static_cast<std::size_t>(i)];
        if (text == caso.italiano || text == caso.inglese) return true;
    }
    return false;
}

// The value of a line in its checked form, or nothing when the line does not fit it.
std::optional<std::string> valore(const base::Family& family, const FileLine& riga, std::string_view line) {
    const std::string_view text = common::trimmedValue(line);
    switch (riga.forma) {
    case Spunta:
        if (text == "0" || text == "1") return std::string(text);
        return std::nullopt;
    case Opzione:
        if (common::sameIgnoringCase(text, "True")) return "True";
        if (common::sameIgnoringCase(text, "False")) return "False";
        return std::nullopt;
    case Posizione:
        if (validPosition(text)) return std::string(text);
        return std::nullopt;
    case Numero:
        for (const char* n : anchorCounts())
            if (text == n) return std::string(text);
        return std::nullopt;
    case Braccio:
        if (validLeverArmCase(family, text)) return std::string(text);
        return std::nullopt;
    case Testo: {
        std::string box(text);
        std::replace(box.begin(), box.end(), ',', '.');
        if (box.empty()) return box;
        // A number within the limits of its box: a negative lever arm or plate thickness is no
        // design. A text that reads like thousands opens as before, as the point text its box held.
        if (!common::boxValue(box) ||
            common::boxNumberFault(box, largestBoxValue, boxName(riga.control).sign))
            return std::nullopt;
        // Open takes what the box takes from the keys, as a paste does: "1E5" cannot be typed.
        if (!typedInFull(box)) return std::nullopt;
        return box;
    }
    }
    return std::nullopt;
}

// The items of the lists whose items never change after the window loads, heading included.
std::optional<int> fixedItems(std::string_view control) {
    for (const FixedList& elenco : fixedLists())
        if (control == elenco.control) return static_cast<int>(elenco.voci.size());
    return std::nullopt;
}

// The value of the line of a control; the table has every control the checks ask for.
const std::string& valore_di(const std::vector<FileLine>& table, const std::vector<std::string>& values,
                             std::string_view control) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (control == table[i].control) return values[i];
    throw std::logic_error("no project-file line for " + std::string(control));
}

// Whether the window can hold the seismic lines together. The seismic tick selects a category
// (C1, which the user may change to C2), sets cracked concrete and hammer drilling, locks both,
// and leaves the lever arm on its first case, disabled; the hole filling is offered only with
// the tick, and unticking clears it. Two options of one frame are never selected together. The bar
// window never shows category C2, for which no bar product has values.
bool seismicStatePossible(const base::Family& family, const std::vector<FileLine>& table,
                          const std::vector<std::string>& values) {
    auto riga = [&](std::string_view control) -> const std::string& {
        return valore_di(table, values, control);
    };
    const bool C1 = riga("Option1") == "True";
    const bool C2 = riga("Option2") == "True";
    if (C1 && C2) return false;
    if (C2 && !family.rods()) return false;
    if (riga("Check3") == "0") return riga("Check4") == "0";
    const std::string& braccio = riga("Combo2");
    const Caption& senza_braccio = leverArmCaseTexts().front();
    return (C1 || C2) && std::stoi(riga("Combo3")) == 1 && std::stoi(riga("Combo7")) == 1 &&
           (braccio == senza_braccio.italiano || braccio == senza_braccio.inglese);
}

} // namespace

std::vector<FileLine> projectLines(const base::Family& family) {
    std::vector<FileLine> lines;
    for (const FileLine& riga : righe)
        if (belongsTo(riga.finestre, family)) lines.push_back(riga);
    return lines;
}

std::string projectText(const std::vector<std::string>& valori) {
    return common::projectLinesText(valori, common::LineEncoding::westernEightBit);
}

std::optional<std::vector<std::string>> parseProject(const base::Family& family, std::string_view bytes,
                                                     std::optional<RejectedValue>* rifiutato) {
    const std::vector<FileLine> table = projectLines(family);
    const std::string text = common::fromWesternEightBit(bytes);
    const std::vector<std::string_view> lines = common::splitLines(text);
    if (lines.size() != table.size()) return std::nullopt;
    std::vector<std::string> values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto v = valore(family, table[i], lines[i]);
        if (!v) {
            if (rifiutato != nullptr && table[i].forma == Testo)
                *rifiutato = RejectedValue{table[i].control, std::string(common::trimmedValue(lines[i]))};
            return std::nullopt;
        }
        // A list of fixed items has no position beyond them; the lists that the catalogue fills
        // are checked when the file is applied, against the items their rules give.
        if (table[i].forma == Posizione) {
            const auto voci = fixedItems(table[i].control);
            if (voci && std::stoi(*v) >= *voci) return std::nullopt;
        }
        values.push_back(std::move(*v));
    }
    if (!seismicStatePossible(family, table, values)) return std::nullopt;
    return values;
}

std::optional<std::filesystem::path> projectPath(const base::Family& family, int lingua,
                                                 std::filesystem::path nomefile) {
    if (lingua != common::Italian && lingua != common::English) return std::nullopt;
    const char* estensione = lingua == common::Italian ? family.italianExtension : family.englishExtension;
    return common::withExtension(std::move(nomefile), estensione);
}

} // namespace tenacor::designer::input
