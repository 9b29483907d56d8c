#include "designer/input/kernel/project_file.h"

#include "common/box_number.h"
#include "common/language.h"
#include "common/project_lines.h"
#include "common/project_save.h"
#include "designer/input/box_values.h"
#include "designer/input/kernel/key_filter.h"

#include <stdexcept>

namespace tenacor::designer::input {

namespace {

using enum common::LineKind;

// A line of the files of both families, or of one.
struct FamilyLine {
    const char* control;
    common::LineKind kind;
    Families windows = Families::Both;
};

constexpr FamilyLine familyLines[] = {
    {"Check3", Tick},
    {"Option1", Option},
    {"Option2", Option},
    {"Check4", Tick},
    {"Combo3", Position},
    {"Combo4", Position},
    {"Combo6", Position},
    {"Combo8", Position},
    {"Check1", Tick},
    {"Combo7", Position},
    {"Combo5", Position},
    {"Combo9", Position},
    {"Combo10", Position},
    {"Combo12", Position},
    {"Combo1", Position},
    {"Combo11", Item},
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
    {"Combo2", Item},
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
        if (control == c.control) return {c.italian, c.english};
    const std::string symbol = boxCaption(control);
    return {symbol, symbol};
}

// A box's line: a number within the limits of its box, as its keys type it in full, as a paste
// is taken ("1E5" cannot be typed). A negative lever arm or plate thickness is no design; three
// decimals are decimals, as the box holds them ("12.375").
common::BoxLine boxLine(std::string_view control) {
    return {boxName(control), [](std::string_view text) { return typedInFull(text).has_value(); },
            largestBoxValue, common::BoxValueCheck::wholeValue};
}

// The items a line of a list by its text may hold: the number of anchors, or the lever-arm cases
// of the family.
bool isItem(const base::Family& family, std::string_view control, std::string_view text) {
    if (control == std::string_view("Combo2")) return leverArmCaseIndex(family, text) >= 0;
    for (const char* n : anchorCounts())
        if (text == n) return true;
    return false;
}

// The items of the lists whose items never change after the window loads, heading included.
// The items of the lists whose items never change after the window loads, heading included: a
// list that the catalogue fills has no count here, and its positions are checked when the file is
// applied, against the items its rules give.
int fixedItems(std::string_view control) {
    for (const FixedList& list : fixedLists())
        if (control == list.control) return static_cast<int>(list.items.size());
    return 0;
}

// The value of the line of a control; the table has every control the checks ask for.
const std::string& valueOf(std::span<const common::ProjectLine> table, const std::vector<std::string>& values,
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
struct Conflict {
    const char* control;
    common::BothLanguages why;
};
std::optional<Conflict> seismicConflict(const base::Family& family,
                                        std::span<const common::ProjectLine> table,
                                        const std::vector<std::string>& values) {
    auto line = [&](std::string_view control) -> const std::string& {
        return valueOf(table, values, control);
    };
    const bool C1 = line("Option1") == "True";
    const bool C2 = line("Option2") == "True";
    if (C1 && C2)
        return Conflict{"Option2", {"C1 e C2 sono scelte insieme.", "C1 and C2 are chosen together."}};
    if (C2 && !family.rods())
        return Conflict{"Option2",
                        {"la categoria C2 non ha valori per le barre di armatura.",
                         "category C2 has no values for reinforcing bars."}};
    if (line("Check3") == common::tickText(0)) {
        if (line("Check4") == common::tickText(0)) return std::nullopt;
        return Conflict{"Check4",
                        {"il riempimento dei fori richiede la verifica sismica.",
                         "the hole filling needs the seismic verification."}};
    }
    if (!C1 && !C2)
        return Conflict{"Check3",
                        {"la verifica sismica richiede la categoria C1 o C2, che il file non sceglie.",
                         "the seismic verification needs category C1 or C2, which the file does not "
                         "choose."}};
    if (std::stoi(line("Combo3")) != 1)
        return Conflict{"Combo3",
                        {"con la verifica sismica il calcestruzzo è fessurato.",
                         "with the seismic verification the concrete is cracked."}};
    if (std::stoi(line("Combo7")) != 1)
        return Conflict{"Combo7",
                        {"con la verifica sismica la perforazione è a rotopercussione.",
                         "with the seismic verification the holes are drilled by rotopercussion."}};
    const std::string& leverArm = line("Combo2");
    const Caption& withoutLeverArm = leverArmCaseTexts().front();
    if (leverArm != withoutLeverArm.italian && leverArm != withoutLeverArm.english)
        return Conflict{"Combo2",
                        {"con verifica sismica è ammesso solo il fissaggio senza braccio di leva.",
                         "with seismic verification only fixing without lever arm is allowed."}};
    return std::nullopt;
}

// The file of the family as the common reader reads it: its lines, 8-bit text, lists that may be
// left without a selection.
common::ProjectLayout layoutOf(const base::Family& family, std::span<const common::ProjectLine> lines) {
    return {.lines = lines,
            .encoding = common::LineEncoding::westernEightBit,
            .listsMayBeUnselected = true,
            .lineName = rowName,
            .isItem = [&family](std::string_view control,
                                std::string_view text) { return isItem(family, control, text); },
            .box = boxLine};
}

} // namespace

std::vector<common::ProjectLine> projectLines(const base::Family& family) {
    std::vector<common::ProjectLine> lines;
    for (const FamilyLine& line : familyLines)
        if (belongsTo(line.windows, family))
            lines.push_back({line.control, line.kind, line.kind == Position ? fixedItems(line.control) : 0});
    return lines;
}

std::string projectText(const std::vector<std::string>& values) {
    return common::projectLinesText(values, common::LineEncoding::westernEightBit);
}

common::ProjectRead parseProject(const base::Family& family, std::string_view bytes) {
    const std::vector<common::ProjectLine> table = projectLines(family);
    const common::ProjectLayout layout = layoutOf(family, table);
    common::ProjectRead read = common::readProjectLines(layout, bytes);
    if (!read) return read;
    if (const auto conflict = seismicConflict(family, table, read.value()))
        return common::lineRefused(layout, conflict->control, conflict->why);
    return read;
}

std::optional<std::filesystem::path> projectPath(const base::Family& family, int lingua,
                                                 std::filesystem::path nomefile) {
    if (lingua != common::Italian && lingua != common::English) return std::nullopt;
    const char* extension = lingua == common::Italian ? family.italianExtension : family.englishExtension;
    return common::withExtension(std::move(nomefile), extension);
}

} // namespace tenacor::designer::input
