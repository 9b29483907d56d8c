#include "project_file.h"

#include "common/box_number.h"
#include "common/language.h"
#include "common/project_lines.h"
#include "common/project_save.h"
#include "key_filter.h"
#include "muratura.h"
#include "value_limits.h"

#include <algorithm>

namespace tenacor::masonry::input {

namespace {

using enum common::LineKind;

constexpr std::array<common::ProjectLine, kProjectLines> lines = {{
    {"Combo13", Item},        {"Combo3", Position, 2}, {"Combo15", Position, 2}, {"Combo4", Position, 2},
    {"Text12", Text},         {"Check3", Tick},        {"Combo9", Position, 2},  {"Combo1", Item},
    {"Combo12", Position, 3}, {"Combo11", Item},       {"Text33", Text},         {"Text50", Text},
    {"Text54", Text},         {"Text85", Text},        {"Text87", Text},         {"Text45", Text},
    {"Text46", Text},         {"Text20", Text},        {"Combo2", Item},         {"Text1", Text},
    {"Check2", Tick},         {"Text55", Text},        {"Text19", Text},         {"Text67", Text},
    {"Text58", Text},         {"Text70", Text},        {"Text88", Text},         {"Text5", Text},
    {"Text3", Text},          {"Text4", Text},         {"Text6", Text},          {"Combo6", Position, 2},
    {"Combo7", Position, 2},  {"Text7", Text},         {"Combo8", Position, 2},  {"Combo14", Position, 2},
}};

bool validItem(std::string_view control, std::string_view text) {
    if (control == "Combo13") return unitIndex(text) >= 0;
    if (control == "Combo1") return text == "8" || text == "10" || text == "12";
    if (control == "Combo11") return text == "1" || text == "2" || text == "4";
    return leverArmCaseIndex(text) >= 0;
}

// The names of the lines that are no number box, as the window shows them: a frame and its list.
struct RowName {
    const char* control;
    const char* italian;
    const char* english;
};
constexpr RowName rowNames[] = {
    {"Combo13", "Muratura", "Masonry"},
    {"Combo3", "Muratura: tessitura", "Masonry: position"},
    {"Combo15", "Giunti: malta", "Joints: mortar"},
    {"Combo4", "Giunti: riempimento", "Joints: filling"},
    {"Check3", "Parete intonacata", "Plastered Wall"},
    {"Combo9", "Prodotto e posa: temperatura", "Product and installation: temperature"},
    {"Combo1", "Barre filettate: diametro", "Threaded rod: diameter"},
    {"Combo12", "Barre filettate: acciaio", "Threaded rod: steel"},
    {"Combo11", "Numero di ancoraggi", "Number of anchors"},
    {"Combo2", "Braccio di leva", "Lever arm"},
    {"Check2", "Resistenza malta > 30MPa", "Resistenza malta > 30MPa"},
    {"Combo6", "Distanza dai bordi: confinamento di c1", "Edge distance: confinement of c1"},
    {"Combo7", "Distanza dai bordi: confinamento di c2", "Edge distance: confinement of c2"},
    {"Combo8", "Distanza dai bordi: confinamento di c3", "Edge distance: confinement of c3"},
    {"Combo14", "Distanza dai bordi: confinamento di c4", "Edge distance: confinement of c4"},
};

common::BothLanguages rowName(std::string_view control) {
    for (const RowName& n : rowNames)
        if (control == n.control) return {n.italian, n.english};
    if (const common::BoxName* box = masonryBoxName(control)) return {box->italian, box->english};
    return {std::string(control), std::string(control)};
}

// Open takes into a number box what its keys write, typed in full, a minus sign in front included:
// a box whose keys have none names a negative value with its own check.
bool takenFromKeys(std::string_view text) {
    return forms::typedInFull(text,
                              [](int key, std::string_view typed) {
                                  return filtro_numerico(key, typed, static_cast<int>(typed.size()), 0, true);
                              })
        .has_value();
}

// Boxes that a number of anchors keeps empty and locked.
bool emptyForNumber(std::string_view control, std::string_view anchors) {
    static constexpr const char* withOne[] = {"Text50", "Text54", "Text19", "Text67", "Text3",
                                              "Text4",  "Text88", "Text5",  "Text6"};
    static constexpr const char* withTwo[] = {"Text54", "Text67", "Text3"};
    if (anchors == "1")
        return std::find(std::begin(withOne), std::end(withOne), control) != std::end(withOne);
    if (anchors == "2")
        return std::find(std::begin(withTwo), std::end(withTwo), control) != std::end(withTwo);
    return false;
}

// A number box's line: what its keys write, not below its least value (a lever arm behind the
// wall face cannot be designed; the box is named with its limit).
common::BoxLine boxLine(std::string_view control) {
    return {*masonryBoxName(control), takenFromKeys, largestBoxValue, common::BoxValueCheck::typedAndLeast};
}

// Earlier versions looked at the side edges alone: their files say nothing of the upper and lower
// edges, which open unconfined, as a new project has them.
constexpr const char* linesOfOlderFiles[kProjectLines - kOlderProjectLines] = {" 0", " 0"};

const common::ProjectLayout layout{.lines = lines,
                                   .encoding = common::LineEncoding::westernEightBit,
                                   .linesOfOlderFiles = linesOfOlderFiles,
                                   .lineName = rowName,
                                   .isItem = validItem,
                                   .box = boxLine};

} // namespace

const std::array<common::ProjectLine, kProjectLines>& projectFileLines() {
    return lines;
}

const char* projectExtension(int lingua) {
    return lingua == common::English ? ".BTernu" : ".MurTernu";
}

std::filesystem::path projectPath(std::filesystem::path chosen, int lingua) {
    return common::withExtension(std::move(chosen), projectExtension(lingua));
}

std::string projectText(const std::vector<std::string>& values) {
    return common::projectFileText(layout, values);
}

common::ProjectRead parseProject(std::string_view bytes) {
    common::ProjectRead read = common::readProjectLines(layout, bytes);
    if (!read) return read;
    // A box that the number of anchors keeps empty holds no value.
    const std::vector<std::string>& values = read.value();
    const std::string& anchors = values[9];
    for (std::size_t i = 0; i < kProjectLines; ++i)
        if (lines[i].kind == Text && !values[i].empty() && emptyForNumber(lines[i].control, anchors))
            return common::lineRefused(
                layout, i,
                {"il numero di ancoraggi scelto (" + anchors + ") lascia vuota questa casella.",
                 "the chosen number of anchors (" + anchors + ") keeps this box empty."});
    return read;
}

common::ProjectRead readProject(const std::filesystem::path& file) {
    return common::readProjectFile(file, parseProject);
}

} // namespace tenacor::masonry::input
