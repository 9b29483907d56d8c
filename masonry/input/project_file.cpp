#include "project_file.h"

#include "common/box_number.h"
#include "common/file_read.h"
#include "common/language.h"
#include "common/path_text.h"
#include "common/project_lines.h"
#include "common/project_save.h"
#include "common/warning_box.h"
#include "key_filter.h"
#include "muratura.h"
#include "value_limits.h"

#include <algorithm>

namespace tenacor::masonry::input {

namespace {

using enum LineForm;

constexpr std::array<ProjectLine, kProjectLines> righe = {{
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

bool wholeWithin(std::string_view text, int first, int last) {
    if (text.empty() || text.size() > 3) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int value = std::stoi(std::string(text));
    return value >= first && value <= last;
}

bool validItem(std::string_view control, std::string_view text) {
    if (control == "Combo13") return unitIndex(text) >= 0;
    if (control == "Combo1") return text == "8" || text == "10" || text == "12";
    if (control == "Combo11") return text == "1" || text == "2" || text == "4";
    return std::any_of(leverArmCases().begin(), leverArmCases().end(),
                       [&](const LeverArmCase& c) { return text == c.italiano || text == c.inglese; });
}

// The names of the lines that are no number box, as the window shows them: a frame and its list.
struct RowName {
    const char* control;
    const char* italiano;
    const char* inglese;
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
        if (control == n.control) return {n.italiano, n.inglese};
    if (const common::BoxName* box = masonryBoxName(control)) return {box->italian, box->english};
    return {std::string(control), std::string(control)};
}

ProjectReading refusal(int riga, std::string_view control, common::BothLanguages why) {
    ProjectReading reading;
    reading.refusal = common::LineRefusal{riga, control.empty() ? common::BothLanguages{} : rowName(control),
                                          std::move(why)};
    return reading;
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
bool emptyForNumber(std::string_view control, std::string_view numero) {
    static constexpr const char* withOne[] = {"Text50", "Text54", "Text19", "Text67", "Text3",
                                              "Text4",  "Text88", "Text5",  "Text6"};
    static constexpr const char* withTwo[] = {"Text54", "Text67", "Text3"};
    if (numero == "1") return std::find(std::begin(withOne), std::end(withOne), control) != std::end(withOne);
    if (numero == "2") return std::find(std::begin(withTwo), std::end(withTwo), control) != std::end(withTwo);
    return false;
}

} // namespace

const std::array<ProjectLine, kProjectLines>& projectFileLines() {
    return righe;
}

const char* projectExtension(int lingua) {
    return lingua == common::English ? ".BTernu" : ".MurTernu";
}

std::filesystem::path projectPath(std::filesystem::path chosen, int lingua) {
    return common::withExtension(std::move(chosen), projectExtension(lingua));
}

std::string integerText(int value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string projectText(const std::vector<std::string>& valori) {
    return common::projectLinesText(valori, common::LineEncoding::westernEightBit);
}

ProjectReading parseProject(std::string_view bytes) {
    const std::string text = common::fromWesternEightBit(bytes);
    std::vector<std::string_view> lines = common::splitLines(text);
    // A file cut inside its last line may have lost part of the value (σ_d), and still count its
    // lines.
    if (!common::lastLineEnded(text)) {
        const std::size_t last = lines.size() - 1;
        return refusal(static_cast<int>(lines.size()), last < kProjectLines ? righe[last].control : "",
                       common::unendedLineReason(common::trimmedValue(lines.back())));
    }
    if (lines.size() != kProjectLines && lines.size() != kOlderProjectLines)
        return refusal(0, "", common::lineCountReason(lines.size(), kProjectLines));
    // Earlier versions looked at the side edges alone: their files say nothing of the upper and
    // lower edges, which open unconfined, as a new project has them.
    while (lines.size() < kProjectLines)
        lines.emplace_back(" 0");
    ProjectReading reading;
    const std::string numero(common::trimmedValue(lines[9]));
    for (std::size_t i = 0; i < kProjectLines; ++i) {
        const ProjectLine& riga = righe[i];
        const int n = static_cast<int>(i + 1);
        const std::string_view scritto = common::trimmedValue(lines[i]);
        // A comma inside a value belongs to the value.
        std::string valore(scritto);
        switch (riga.form) {
        case Position:
            if (!wholeWithin(valore, 0, riga.items - 1))
                return refusal(n, riga.control, common::positionReason(scritto, riga.items));
            break;
        case Tick:
            if (!wholeWithin(valore, 0, 1)) return refusal(n, riga.control, common::tickReason(scritto));
            break;
        case Item:
            if (!validItem(riga.control, valore))
                return refusal(n, riga.control, common::itemReason(scritto));
            break;
        case Text: {
            std::replace(valore.begin(), valore.end(), ',', '.');
            if (const auto fault = common::numberLineFault(valore, takenFromKeys))
                return refusal(n, riga.control, common::numberLineReason(*fault, scritto));
            if (!valore.empty() && emptyForNumber(riga.control, numero))
                return refusal(n, riga.control,
                               {"il numero di ancoraggi scelto (" + numero + ") lascia vuota questa casella.",
                                "the chosen number of anchors (" + numero + ") keeps this box empty."});
            // A value below the least its box takes (a lever arm behind the wall face) cannot be
            // designed; the box is named with its limit.
            const common::BoxName& box = *masonryBoxName(riga.control);
            if (common::boxNumberFault(valore, largestBoxValue, box.sign) ==
                common::BoxNumberFault::belowLeast)
                return refusal(n, riga.control,
                               common::boxFaultReason(common::BoxNumberFault::belowLeast, box, scritto,
                                                      largestBoxValue));
            break;
        }
        }
        if (riga.form == Position || riga.form == Tick) valore = std::to_string(std::stoi(valore));
        reading.values.push_back(std::move(valore));
    }
    return reading;
}

std::string refusalText(int lingua, const ProjectReading& reading, const std::filesystem::path& file) {
    if (reading.unread) return common::unreadFileText(lingua, file, *reading.unread);
    return common::projectRefusalText(lingua, file, reading.refusal.value_or(common::LineRefusal{}));
}

ProjectReading readProject(const std::filesystem::path& file) {
    const common::FileBytes bytes = common::readWholeFile(file);
    if (!bytes) {
        ProjectReading reading;
        reading.unread = bytes.error();
        return reading;
    }
    return parseProject(bytes.value());
}

} // namespace tenacor::masonry::input
