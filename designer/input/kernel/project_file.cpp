#include "designer/input/kernel/project_file.h"

#include "common/box_number.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/project_lines.h"
#include "common/project_save.h"
#include "designer/input/box_values.h"
#include "designer/input/kernel/key_filter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <variant>

namespace tenacor::designer::input {

namespace {

using enum LineForm;

constexpr FileLine righe[] = {
    {"Check3", Tick},
    {"Option1", Option},
    {"Option2", Option},
    {"Check4", Tick},
    {"Combo3", Posizione},
    {"Combo4", Posizione},
    {"Combo6", Posizione},
    {"Combo8", Posizione},
    {"Check1", Tick},
    {"Combo7", Posizione},
    {"Combo5", Posizione},
    {"Combo9", Posizione},
    {"Combo10", Posizione},
    {"Combo12", Posizione},
    {"Combo1", Posizione},
    {"Combo11", Numero},
    {"Text10", Text},
    {"Text33", Text},
    {"Text85", Text},
    {"Text87", Text},
    {"Text45", Text},
    {"Text46", Text},
    {"Text50", Text},
    {"Text54", Text},
    {"Text14", Text, Families::RodsOnly},
    {"Text13", Text, Families::RodsOnly},
    {"Text11", Text, Families::RodsOnly},
    {"Combo2", Braccio},
    {"Text1", Text},
    {"Text2", Text},
    {"Check2", Tick},
    {"Text55", Text},
    {"Text19", Text},
    {"Text67", Text},
    {"Text3", Text},
    {"Text4", Text},
    {"Text58", Text},
    {"Text70", Text},
    {"Text88", Text},
    {"Text5", Text},
    {"Text6", Text},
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

// The names of the lines that are no typed box, as the window shows them: a caption, or the
// heading of a list.
constexpr Caption rowNames[] = {
    {"Check3", "Necessaria verifica sismica", "Required seismic verification"},
    {"Option1", "C1", "C1"},
    {"Option2", "C2", "C2"},
    {"Check4", "Riempimento fori", "No hole clearance"},
    {"Combo3", "Condizioni del supporto", "Concrete Conditions"},
    {"Combo4", "Classe calcestruzzo", "Concrete class"},
    {"Combo6", "Armatura del supporto", "Member Reinforcement"},
    {"Combo8", "Tipologia armatura di bordo", "Edge reinforcement type"},
    {"Check1", "Armatura per controllare la fessurazione", "Reinforcement to control cracking"},
    {"Combo7", "Tipologia di perforazione", "Drilling method"},
    {"Combo5", "Scelta del prodotto", "Product"},
    {"Combo9", "Temperatura di esercizio", "Temperature"},
    {"Combo10", "Condizioni del foro al momento della posa", "Hole conditions at the installation"},
    {"Combo12", "Acciaio", "Steel"},
    {"Combo1", "Diametro", "Diameter"},
    {"Combo11", "Numero ancoraggi", "Number of anchors"},
    {"Combo2", "Braccio di leva / Fissaggio distanziato", "Lever arm / Stand-off fixing"},
    {"Check2", "malta_30MPa", "malta_30MPa"},
};

common::BothLanguages rowName(std::string_view control) {
    for (const Caption& c : rowNames)
        if (control == c.control) return {c.italiano, c.inglese};
    const std::string symbol = boxCaption(control);
    return {symbol, symbol};
}

// Why a box's value is refused, or nothing when the box takes it.
std::optional<common::BothLanguages> boxReason(std::string_view control, std::string_view testo) {
    std::string box(testo);
    std::replace(box.begin(), box.end(), ',', '.');
    if (box.empty()) return std::nullopt;
    // A number within the limits of its box: a negative lever arm or plate thickness is no design.
    // Three decimals are decimals, as the box holds them ("12.375").
    const common::BoxName name = boxName(control);
    const auto fault = common::boxNumberFault(box, largestBoxValue, name.sign);
    if (fault && *fault != common::BoxNumberFault::notANumber)
        return common::boxFaultReason(*fault, name, testo, largestBoxValue);
    if (fault || !common::boxValue(box))
        return common::numberLineReason(common::NumberLineFault::notANumber, testo);
    // Open takes what the box takes from the keys, as a paste does: "1E5" cannot be typed.
    if (!typedInFull(box)) return common::numberLineReason(common::NumberLineFault::notAsTyped, testo);
    return std::nullopt;
}

// The value of a line in its checked form, or why the line does not fit it.
std::variant<std::string, common::BothLanguages> valore(const base::Family& family, const FileLine& riga,
                                                        std::string_view line) {
    const std::string_view text = common::trimmedValue(line);
    switch (riga.shape) {
    case Tick:
        if (text == "0" || text == "1") return std::string(text);
        return common::tickReason(text);
    case Option:
        if (common::sameIgnoringCase(text, "True")) return std::string("True");
        if (common::sameIgnoringCase(text, "False")) return std::string("False");
        return common::optionReason(text);
    case Posizione:
        if (validPosition(text)) return std::string(text);
        return common::positionReason(text, 0);
    case Numero:
        for (const char* n : anchorCounts())
            if (text == n) return std::string(text);
        return common::itemReason(text);
    case Braccio:
        if (validLeverArmCase(family, text)) return std::string(text);
        return common::itemReason(text);
    case Text:
        if (auto reason = boxReason(riga.control, text)) return *reason;
        std::string box(text);
        std::replace(box.begin(), box.end(), ',', '.');
        return box;
    }
    return common::itemReason(text);
}

// The items of the lists whose items never change after the window loads, heading included.
std::optional<int> fixedItems(std::string_view control) {
    for (const FixedList& elenco : fixedLists())
        if (control == elenco.control) return static_cast<int>(elenco.items.size());
    return std::nullopt;
}

// The value of the line of a control; the table has every control the checks ask for.
const std::string& valueOf(const std::vector<FileLine>& table, const std::vector<std::string>& values,
                           std::string_view control) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (control == table[i].control) return values[i];
    throw std::logic_error("no project-file line for " + std::string(control));
}

// The control whose line the window cannot hold with the others, and why; nothing when the window
// can hold the seismic lines together. The seismic tick selects a category (C1, which the user may
// change to C2), sets cracked concrete and hammer drilling, locks both, and leaves the lever arm on
// its first case, disabled; the hole filling is offered only with the tick, and unticking clears
// it. Two options of one frame are never selected together. The bar window never shows category
// C2, for which no bar product has values.
struct Incompatibile {
    const char* control;
    common::BothLanguages why;
};
std::optional<Incompatibile> seismicConflict(const base::Family& family, const std::vector<FileLine>& table,
                                             const std::vector<std::string>& values) {
    auto riga = [&](std::string_view control) -> const std::string& {
        return valueOf(table, values, control);
    };
    const bool C1 = riga("Option1") == "True";
    const bool C2 = riga("Option2") == "True";
    if (C1 && C2)
        return Incompatibile{"Option2", {"C1 e C2 sono scelte insieme.", "C1 and C2 are chosen together."}};
    if (C2 && !family.rods())
        return Incompatibile{"Option2",
                             {"la categoria C2 non ha valori per le barre di armatura.",
                              "category C2 has no values for reinforcing bars."}};
    if (riga("Check3") == "0") {
        if (riga("Check4") == "0") return std::nullopt;
        return Incompatibile{"Check4",
                             {"il riempimento dei fori richiede la verifica sismica.",
                              "the hole filling needs the seismic verification."}};
    }
    if (!C1 && !C2)
        return Incompatibile{"Check3",
                             {"la verifica sismica richiede la categoria C1 o C2, che il file non sceglie.",
                              "the seismic verification needs category C1 or C2, which the file does not "
                              "choose."}};
    if (std::stoi(riga("Combo3")) != 1)
        return Incompatibile{"Combo3",
                             {"con la verifica sismica il calcestruzzo è fessurato.",
                              "with the seismic verification the concrete is cracked."}};
    if (std::stoi(riga("Combo7")) != 1)
        return Incompatibile{"Combo7",
                             {"con la verifica sismica la perforazione è a rotopercussione.",
                              "with the seismic verification the holes are drilled by rotopercussion."}};
    const std::string& braccio = riga("Combo2");
    const Caption& withoutLeverArm = leverArmCaseTexts().front();
    if (braccio != withoutLeverArm.italiano && braccio != withoutLeverArm.inglese)
        return Incompatibile{"Combo2",
                             {"con verifica sismica è ammesso solo il fissaggio senza braccio di leva.",
                              "with seismic verification only fixing without lever arm is allowed."}};
    return std::nullopt;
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
                                                     common::LineRefusal* refusal) {
    const std::vector<FileLine> table = projectLines(family);
    const std::string text = common::fromWesternEightBit(bytes);
    const std::vector<std::string_view> lines = common::splitLines(text);
    const auto refuse = [&](std::size_t riga,
                            common::BothLanguages why) -> std::optional<std::vector<std::string>> {
        if (refusal != nullptr)
            *refusal = {static_cast<int>(riga + 1),
                        riga < table.size() ? rowName(table[riga].control) : common::BothLanguages{},
                        std::move(why)};
        return std::nullopt;
    };
    // A file cut inside its last line may have lost part of the value, and still count its lines.
    if (!common::lastLineEnded(text))
        return refuse(lines.size() - 1, common::unendedLineReason(common::trimmedValue(lines.back())));
    if (lines.size() != table.size()) {
        if (refusal != nullptr) *refusal = {0, {}, common::lineCountReason(lines.size(), table.size())};
        return std::nullopt;
    }
    std::vector<std::string> values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto v = valore(family, table[i], lines[i]);
        if (auto* reason = std::get_if<common::BothLanguages>(&v)) return refuse(i, std::move(*reason));
        std::string& readText = std::get<std::string>(v);
        // A list of fixed items has no position beyond them; the lists that the catalogue fills
        // are checked when the file is applied, against the items their rules give.
        if (table[i].shape == Posizione) {
            const auto items = fixedItems(table[i].control);
            if (items && std::stoi(readText) >= *items)
                return refuse(i, common::positionReason(readText, *items));
        }
        values.push_back(std::move(readText));
    }
    if (const auto conflict = seismicConflict(family, table, values)) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (std::string_view(table[i].control) == conflict->control) return refuse(i, conflict->why);
    }
    return values;
}

std::optional<std::filesystem::path> projectPath(const base::Family& family, int lingua,
                                                 std::filesystem::path nomefile) {
    if (lingua != common::Italian && lingua != common::English) return std::nullopt;
    const char* estensione = lingua == common::Italian ? family.italianExtension : family.englishExtension;
    return common::withExtension(std::move(nomefile), estensione);
}

} // namespace tenacor::designer::input
