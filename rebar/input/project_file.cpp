#include "project_file.h"

#include "box_names.h"
#include "common/box_number.h"
#include "common/language.h"
#include "common/project_lines.h"
#include "common/project_save.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tenacor::rebar::input {

namespace {

using enum LineKind;
using enum KeyFilter;

constexpr ProjectLine lines[projectLineCount] = {
    {"Option1", Option},
    {"Option2", Option},
    {"Option3", Option},
    {"Option4", Option},
    {"Option5", Option},
    {"Option6", Option},
    {"Option7", Option},
    {"Option8", Option},
    {"Option9", Option},
    {"Text3", Text, filtro_con_segno},
    {"Text4", Text, filtro_con_segno},
    {"Text5", Text, filtro_con_segno},
    {"Text6", Text, filtro_positivo},
    {"Text14", Text, filtro_positivo},
    {"Combo2", Position, filtro_positivo, 2},
    {"Combo6", Position, filtro_positivo, 3},
    {"Combo7", Position, filtro_positivo, 2},
    {"Combo3", Position, filtro_positivo, 10},
    {"Text7", Text, filtro_positivo},
    {"Text8", Text, filtro_positivo},
    {"Text26", Text, filtro_intero},
    {"Text36", Text, filtro_positivo},
    {"Text10", Text, filtro_positivo},
    {"Text37", Text, filtro_intero},
    {"Text39", Text, filtro_positivo},
    {"Text38", Text, filtro_positivo},
    {"Combo10", Position, filtro_positivo, 2},
    {"Combo13", Position, filtro_positivo, 2},
    {"Text43", Text, filtro_decimale},
    {"Combo11", Position, filtro_positivo, 2},
    {"Combo12", Position, filtro_positivo, 2},
    {"Text45", Text, filtro_decimale},
    {"Text1", Text, filtro_decimale},
    {"Text12", Text, filtro_positivo},
    {"Text13", Text, filtro_positivo},
    {"Combo15", Position, filtro_positivo, 4},
    {"Combo1", Position, filtro_positivo, 3},
    {"Combo4", Position, filtro_positivo, 10},
    {"Text11", Text, filtro_positivo},
    {"Text24", Text, filtro_positivo},
    {"Combo9", Position, filtro_positivo, 3},
    {"Combo8", Position, filtro_positivo, 10},
    {"Text31", Text, filtro_positivo},
    {"Text32", Text, filtro_positivo},
    {"Text40", Text, filtro_decimale},
    {"Combo16", Position, filtro_positivo, 2},
    {"Text2", Text, filtro_decimale},
    {"Combo14", Position, filtro_positivo, 2},
    {"Text25", Text, filtro_decimale},
    {"Combo17", Position, filtro_positivo, 2},
};

std::optional<std::string> checkedValue(const ProjectLine& line, std::string_view raw) {
    const std::string_view text = common::trimmedValue(raw);
    switch (line.kind) {
    case Option:
        if (common::sameIgnoringCase(text, "True")) return "True";
        if (common::sameIgnoringCase(text, "False")) return "False";
        return std::nullopt;
    case Position: {
        if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ::isdigit))
            return std::nullopt;
        const int position = std::stoi(std::string(text));
        if (position >= line.items) return std::nullopt;
        return " " + std::to_string(position);
    }
    case Text: {
        std::string box(text);
        std::replace(box.begin(), box.end(), ',', '.');
        if (filteredText(line.filter, box) != box) return std::nullopt;
        return box;
    }
    }
    return std::nullopt;
}

// Whether the window can hold the values together: one option of each group, and the boxes that
// the application type and the limit state empty and lock left empty.
bool consistent(const std::vector<std::string>& v) {
    auto value = [&v](std::string_view control) -> const std::string& {
        return v[static_cast<std::size_t>(lineOf(control) - 1)];
    };
    auto selected = [&](std::initializer_list<const char*> group) {
        return std::count_if(group.begin(), group.end(), [&](const char* o) { return value(o) == "True"; });
    };
    if (selected({"Option1", "Option2", "Option3", "Option4", "Option5"}) != 1) return false;
    if (selected({"Option6", "Option7"}) != 1 || selected({"Option8", "Option9"}) != 1) return false;
    int type = 1;
    for (const char* o : {"Option1", "Option2", "Option3", "Option4", "Option5"}) {
        if (value(o) == "True") break;
        ++type;
    }
    const bool uls = value("Option6") == "True";
    // The action boxes each type opens under the serviceability state: NEd, VEd, MEd, angle, extent.
    constexpr bool open[5][5] = {{true, true, true, true, false},
                                 {true, true, true, true, false},
                                 {false, true, false, true, false},
                                 {true, false, false, false, false},
                                 {true, true, true, true, true}};
    const char* actions[] = {"Text3", "Text4", "Text5", "Text6", "Text14"};
    for (int i = 0; i < 5; ++i) {
        const bool locked = (uls && i < 4) || (!uls && !open[type - 1][i]);
        if (locked && !value(actions[i]).empty()) return false;
    }
    if (type >= 3) {
        for (const char* bars : {"Text26", "Text36", "Text10", "Text37", "Text39", "Text38"})
            if (!value(bars).empty()) return false;
        for (const char* list : {"Combo10", "Combo13", "Combo11", "Combo12"})
            if (value(list) != " 0") return false;
        if (value("Text43") != "1" || value("Text45") != "1" || value("Text1") != "0") return false;
    } else if (value("Combo16") != " 0" || value("Combo14") != " 0") {
        return false;
    }
    // The rapid-setting product stands alone; the seismic product has no drilling aid.
    const bool rapid = value("Combo2") == " 1";
    if (rapid && value("Combo17") != " 0") return false;
    if (!rapid && value("Combo17") == " 1" && value("Combo7") != " 0") return false;
    return true;
}

} // namespace

std::span<const ProjectLine> projectLines() {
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

std::optional<std::vector<std::string>> parseProject(std::string_view bytes,
                                                     std::optional<RefusedValue>* belowLeast) {
    const std::vector<std::string_view> raw = common::splitLines(bytes);
    if (raw.size() != projectLineCount) return std::nullopt;
    std::vector<std::string> values;
    for (int i = 0; i < projectLineCount; ++i) {
        const std::string_view line = raw[static_cast<std::size_t>(i)];
        auto value = checkedValue(lines[i], line);
        if (!value) {
            if (belowLeast != nullptr && lines[i].kind == Text) {
                std::string text(common::trimmedValue(line));
                std::replace(text.begin(), text.end(), ',', '.');
                if (common::boxNumberFault(text, largestBoxValue, boxName(lines[i].control)->sign) ==
                    common::BoxNumberFault::belowLeast)
                    *belowLeast = RefusedValue{lines[i].control, std::string(common::trimmedValue(line))};
            }
            return std::nullopt;
        }
        values.push_back(std::move(*value));
    }
    if (!consistent(values)) return std::nullopt;
    return values;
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

std::string belowLeastText(const RefusedValue& refused, int code, const services::RegionalFormat& format) {
    return common::boxNumberMessage(common::BoxNumberFault::belowLeast, *boxName(refused.control),
                                    refused.text, largestBoxValue, code, format);
}

} // namespace tenacor::rebar::input
