#include "project_file.h"

#include "box_names.h"
#include "box_places.h"
#include "common/box_number.h"
#include "common/language.h"
#include "common/project_lines.h"
#include "common/project_save.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace tenacor::rebar::input {

namespace {

using enum common::LineKind;
using enum KeyFilter;

// The lines in file order; a box with the filter of its typing.
struct RebarLine {
    common::ProjectLine line;
    KeyFilter filter = filtro_positivo;
};

constexpr RebarLine rebarLines[projectLineCount] = {
    {{"Option1", Option}},
    {{"Option2", Option}},
    {{"Option3", Option}},
    {{"Option4", Option}},
    {{"Option5", Option}},
    {{"Option6", Option}},
    {{"Option7", Option}},
    {{"Option8", Option}},
    {{"Option9", Option}},
    {{"Text3", Text}, filtro_con_segno},
    {{"Text4", Text}, filtro_con_segno},
    {{"Text5", Text}, filtro_con_segno},
    {{"Text6", Text}, filtro_positivo},
    {{"Text14", Text}, filtro_positivo},
    {{"Combo2", Position, 2}},
    {{"Combo6", Position, 3}},
    {{"Combo7", Position, 2}},
    {{"Combo3", Position, 10}},
    {{"Text7", Text}, filtro_positivo},
    {{"Text8", Text}, filtro_positivo},
    {{"Text26", Text}, filtro_intero},
    {{"Text36", Text}, filtro_positivo},
    {{"Text10", Text}, filtro_positivo},
    {{"Text37", Text}, filtro_intero},
    {{"Text39", Text}, filtro_positivo},
    {{"Text38", Text}, filtro_positivo},
    {{"Combo10", Position, 2}},
    {{"Combo13", Position, 2}},
    {{"Text43", Text}, filtro_decimale},
    {{"Combo11", Position, 2}},
    {{"Combo12", Position, 2}},
    {{"Text45", Text}, filtro_decimale},
    {{"Text1", Text}, filtro_decimale},
    {{"Text12", Text}, filtro_positivo},
    {{"Text13", Text}, filtro_positivo},
    {{"Combo15", Position, 4}},
    {{"Combo1", Position, 3}},
    {{"Combo4", Position, 10}},
    {{"Text11", Text}, filtro_positivo},
    {{"Text24", Text}, filtro_positivo},
    {{"Combo9", Position, 3}},
    {{"Combo8", Position, 10}},
    {{"Text31", Text}, filtro_positivo},
    {{"Text32", Text}, filtro_positivo},
    {{"Text40", Text}, filtro_decimale},
    {{"Combo16", Position, 2}},
    {{"Text2", Text}, filtro_decimale},
    {{"Combo14", Position, 2}},
    {{"Text25", Text}, filtro_decimale},
    {{"Combo17", Position, 2}},
};

constexpr std::array<common::ProjectLine, projectLineCount> lines = [] {
    std::array<common::ProjectLine, projectLineCount> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = rebarLines[i].line;
    return kinds;
}();

// A line's control as the window names it: the place of a box or list in the window's captions;
// the options and the lists of the advanced options by their frames.
common::BothLanguages lineName(std::string_view control) {
    if (const Caption* place = boxPlace(control)) return {place->italian, place->english};
    const auto caption = [](std::string_view name) -> const Caption& {
        for (const Caption& c : captions())
            if (name == c.control) return c;
        throw std::out_of_range("no caption " + std::string(name));
    };
    // An option: its frame and its label.
    static constexpr std::pair<const char*, std::pair<const char*, const char*>> options[] = {
        {"Option1", {"Frame2", "Label67"}},  {"Option2", {"Frame2", "Label68"}},
        {"Option3", {"Frame2", "Label69"}},  {"Option4", {"Frame2", "Label70"}},
        {"Option5", {"Frame2", "Label71"}},  {"Option6", {"Frame1", "Label9"}},
        {"Option7", {"Frame1", "Label10"}},  {"Option8", {"Label33", "Label27"}},
        {"Option9", {"Label33", "Label28"}},
    };
    for (const auto& [option, where] : options)
        if (control == option) {
            const Caption& frame = caption(where.first);
            const Caption& label = caption(where.second);
            return {std::string(frame.italian) + ": " + label.italian,
                    std::string(frame.english) + ": " + label.english};
        }
    static constexpr Caption advanced[] = {
        {"Combo10", "Struttura esistente, opzioni avanzate, armatura superiore: aderenza",
         "Existing structure, advanced options, top reinforcement: bond"},
        {"Combo11", "Struttura esistente, opzioni avanzate, armatura inferiore: aderenza",
         "Existing structure, advanced options, bottom reinforcement: bond"},
        {"Combo13", "Struttura esistente, opzioni avanzate, armatura superiore: α1",
         "Existing structure, advanced options, top reinforcement: α1"},
        {"Combo12", "Struttura esistente, opzioni avanzate, armatura inferiore: α1",
         "Existing structure, advanced options, bottom reinforcement: α1"},
        {"Combo16", "Barre post-installate, opzioni avanzate, armatura superiore: α4",
         "Post-installed rebar, advanced options, top reinforcement: α4"},
        {"Combo14", "Barre post-installate, opzioni avanzate, armatura inferiore: α4",
         "Post-installed rebar, advanced options, bottom reinforcement: α4"},
    };
    for (const Caption& c : advanced)
        if (control == c.control) return {c.italian, c.english};
    return {std::string(control), std::string(control)};
}

// A box's line: what the keys of the box could have typed, not below its least value. A value
// beyond the limit is typed, and "Calcola" names it.
common::BoxLine boxLine(std::string_view control) {
    const RebarLine& line = rebarLines[lineOf(control) - 1];
    return {*boxName(control),
            [filter = line.filter](std::string_view text) { return filteredText(filter, text) == text; },
            largestBoxValue, common::BoxValueCheck::typedAndLeast};
}

const common::ProjectLayout layout{.lines = lines,
                                   .encoding = common::LineEncoding::utf8,
                                   .lineName = lineName,
                                   .isItem = [](std::string_view, std::string_view) { return false; },
                                   .box = boxLine};

// The line that the window cannot hold with the others, and why; nothing when it can hold them
// together: one option of each group, and the boxes that the application type and the limit state
// empty and lock left empty.
struct Conflict {
    const char* control;
    common::BothLanguages why;
};
std::optional<Conflict> conflict(const std::vector<std::string>& v) {
    auto value = [&v](std::string_view control) -> const std::string& {
        return v[static_cast<std::size_t>(lineOf(control) - 1)];
    };
    auto selected = [&](std::initializer_list<const char*> group) {
        return std::count_if(group.begin(), group.end(), [&](const char* o) { return value(o) == "True"; });
    };
    const auto oneOf = [](long chosen) -> common::BothLanguages {
        const std::string n = std::to_string(chosen);
        return {"il file sceglie " + n + " opzioni di questo gruppo invece di una.",
                "the file chooses " + n + " options of this group instead of one."};
    };
    if (const auto n = selected({"Option1", "Option2", "Option3", "Option4", "Option5"}); n != 1)
        return Conflict{"Option1", oneOf(n)};
    if (const auto n = selected({"Option6", "Option7"}); n != 1) return Conflict{"Option6", oneOf(n)};
    if (const auto n = selected({"Option8", "Option9"}); n != 1) return Conflict{"Option8", oneOf(n)};
    int type = 1;
    for (const char* o : {"Option1", "Option2", "Option3", "Option4", "Option5"}) {
        if (value(o) == "True") break;
        ++type;
    }
    const bool uls = value("Option6") == "True";
    const common::BothLanguages keptEmpty{
        "la tipologia di applicazione e lo stato limite scelti la lasciano vuota.",
        "the chosen application type and limit state keep it empty."};
    const common::BothLanguages keptByType{
        "la tipologia di applicazione scelta la lascia com'è in un progetto nuovo.",
        "the chosen application type keeps it as a new design has it."};
    // The action boxes each type opens under the serviceability state: NEd, VEd, MEd, angle, extent.
    constexpr bool open[5][5] = {{true, true, true, true, false},
                                 {true, true, true, true, false},
                                 {false, true, false, true, false},
                                 {true, false, false, false, false},
                                 {true, true, true, true, true}};
    const char* actions[] = {"Text3", "Text4", "Text5", "Text6", "Text14"};
    for (int i = 0; i < 5; ++i) {
        const bool locked = (uls && i < 4) || (!uls && !open[type - 1][i]);
        if (locked && !value(actions[i]).empty()) return Conflict{actions[i], keptEmpty};
    }
    if (type >= 3) {
        for (const char* bars : {"Text26", "Text36", "Text10", "Text37", "Text39", "Text38"})
            if (!value(bars).empty()) return Conflict{bars, keptByType};
        for (const char* list : {"Combo10", "Combo13", "Combo11", "Combo12"})
            if (value(list) != " 0") return Conflict{list, keptByType};
        for (const auto& [box, fixed] :
             {std::pair{"Text43", "1"}, std::pair{"Text45", "1"}, std::pair{"Text1", "0"}})
            if (value(box) != fixed) return Conflict{box, keptByType};
    } else {
        for (const char* list : {"Combo16", "Combo14"})
            if (value(list) != " 0") return Conflict{list, keptByType};
    }
    // The rapid-setting product stands alone; the seismic product has no drilling aid.
    const bool rapid = value("Combo2") == " 1";
    if (rapid && value("Combo17") != " 0")
        return Conflict{"Combo17",
                        {"il prodotto a presa rapida è uno solo, alla posizione 0.",
                         "the rapid-setting product is one only, at position 0."}};
    if (!rapid && value("Combo17") == " 1" && value("Combo7") != " 0")
        return Conflict{
            "Combo7",
            {"il prodotto scelto non ha guida di perforazione.", "the chosen product has no drilling aid."}};
    return std::nullopt;
}

} // namespace

std::span<const common::ProjectLine> projectLines() {
    return lines;
}

int lineOf(std::string_view control) {
    for (int i = 0; i < projectLineCount; ++i)
        if (control == lines[i].control) return i + 1;
    throw std::out_of_range("no project-file line for " + std::string(control));
}

std::string projectBytes(const std::vector<std::string>& values) {
    return common::projectLinesText(values, common::LineEncoding::utf8);
}

common::ProjectRead parseProject(std::string_view bytes) {
    common::ProjectRead read = common::readProjectLines(layout, bytes);
    if (!read) return read;
    if (const auto found = conflict(read.value()))
        return common::lineRefused(layout, found->control, found->why);
    return read;
}

const char* projectExtension(int lingua) {
    if (lingua == common::Italian) return ".RebarITATernu";
    if (lingua == common::English) return ".RebarENTernu";
    return nullptr;
}

std::optional<std::filesystem::path> projectFileName(std::filesystem::path chosen, int lingua) {
    const char* extension = projectExtension(lingua);
    if (extension == nullptr) return std::nullopt;
    return common::withExtension(std::move(chosen), extension);
}

} // namespace tenacor::rebar::input
