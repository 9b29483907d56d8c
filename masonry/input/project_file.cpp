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

bool intero_in(std::string_view text, int primo, int ultimo) {
    if (text.empty() || text.size() > 3) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int value = std::stoi(std::string(text));
    return value >= primo && value <= ultimo;
}

bool voce_valida(std::string_view control, std::string_view text) {
    if (control == "Combo13") return unitIndex(text) >= 0;
    if (control == "Combo1") return text == "8" || text == "10" || text == "12";
    if (control == "Combo11") return text == "1" || text == "2" || text == "4";
    return std::any_of(casi_braccio_leva().begin(), casi_braccio_leva().end(),
                       [&](const CasoBraccio& c) { return text == c.italiano || text == c.inglese; });
}

ProjectReading rifiuto(std::string italiano, std::string inglese) {
    ProjectReading lettura;
    lettura.errorIt = std::move(italiano);
    lettura.errorEn = std::move(inglese);
    return lettura;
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
bool vuota_per_numero(std::string_view control, std::string_view numero) {
    static constexpr const char* con_uno[] = {"Text50", "Text54", "Text19", "Text67", "Text3",
                                              "Text4",  "Text88", "Text5",  "Text6"};
    static constexpr const char* con_due[] = {"Text54", "Text67", "Text3"};
    if (numero == "1") return std::find(std::begin(con_uno), std::end(con_uno), control) != std::end(con_uno);
    if (numero == "2") return std::find(std::begin(con_due), std::end(con_due), control) != std::end(con_due);
    return false;
}

// The message of a value below its box's least value. Its numbers are whole, the same in both
// regional formats.
std::string valueRefusal(const common::BoxName& box, std::string_view text, int code) {
    return common::boxNumberMessage(common::BoxNumberFault::belowLeast, box, text, largestBoxValue, code,
                                    services::RegionalFormat{'.', '\0'});
}

} // namespace

const std::array<ProjectLine, kProjectLines>& projectFileLines() {
    return righe;
}

const char* projectExtension(int lingua) {
    return lingua == common::English ? ".BTernu" : ".MurTernu";
}

std::filesystem::path projectPath(std::filesystem::path scelto, int lingua) {
    return common::withExtension(std::move(scelto), projectExtension(lingua));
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
    if (lines.size() != kProjectLines && lines.size() != kOlderProjectLines)
        return rifiuto("Il file selezionato non è un file di progetto valido: ha " +
                           std::to_string(lines.size()) + " righe invece di 36.",
                       "The selected file is not a valid project file: it has " +
                           std::to_string(lines.size()) + " lines instead of 36.");
    // Earlier versions looked at the side edges alone: their files say nothing of the upper and
    // lower edges, which open unconfined, as a new project has them.
    while (lines.size() < kProjectLines)
        lines.emplace_back(" 0");
    ProjectReading lettura;
    const std::string numero(common::trimmedValue(lines[9]));
    for (std::size_t i = 0; i < kProjectLines; ++i) {
        const ProjectLine& riga = righe[i];
        // A comma inside a value belongs to the value.
        std::string valore(common::trimmedValue(lines[i]));
        bool valido = true;
        switch (riga.form) {
        case Position: valido = intero_in(valore, 0, riga.items - 1); break;
        case Tick: valido = intero_in(valore, 0, 1); break;
        case Item: valido = voce_valida(riga.control, valore); break;
        case Text:
            std::replace(valore.begin(), valore.end(), ',', '.');
            if (const auto fault = common::numberLineFault(valore, takenFromKeys)) {
                ProjectReading rifiutato = rifiuto("Il file selezionato non è un file di progetto valido.",
                                                   "The selected file is not a valid project file.");
                rifiutato.rejected = {*fault, riga.control, std::string(common::trimmedValue(lines[i]))};
                return rifiutato;
            }
            valido = valore.empty() || !vuota_per_numero(riga.control, numero);
            break;
        }
        if (!valido)
            return rifiuto("Il file selezionato non è un file di progetto valido: la riga " +
                               std::to_string(i + 1) + " non è ammessa.",
                           "The selected file is not a valid project file: line " + std::to_string(i + 1) +
                               " is not allowed.");
        // A value below the least its box takes (a lever arm behind the wall face) cannot be
        // designed; the box is named with its limit.
        if (riga.form == Text) {
            const common::BoxName& box = *masonryBoxName(riga.control);
            if (common::boxNumberFault(valore, largestBoxValue, box.sign) ==
                common::BoxNumberFault::belowLeast)
                return rifiuto("Il file selezionato non è un file di progetto valido. " +
                                   valueRefusal(box, valore, common::Italian),
                               "The selected file is not a valid project file. " +
                                   valueRefusal(box, valore, common::English));
        }
        if (riga.form == Position || riga.form == Tick) valore = std::to_string(std::stoi(valore));
        lettura.values.push_back(std::move(valore));
    }
    return lettura;
}

std::string refusalText(int lingua, const ProjectReading& lettura, const std::filesystem::path& file) {
    if (lettura.unread) return common::unreadFileText(lingua, file, *lettura.unread);
    std::string testo = common::warningText(lingua, lettura.errorIt, lettura.errorEn);
    if (const auto& riga = lettura.rejected)
        testo +=
            " " + common::numberLineMessage(riga->fault, *masonryBoxName(riga->control), riga->text, lingua);
    // The file on a line of its own, as the system spells it.
    return testo + "\n" + common::pathText(file);
}

ProjectReading readProject(const std::filesystem::path& file) {
    const common::FileBytes bytes = common::readWholeFile(file);
    if (!bytes) {
        ProjectReading lettura = rifiuto(common::unreadFileText(common::Italian, file, bytes.refusal()),
                                         common::unreadFileText(common::English, file, bytes.refusal()));
        lettura.unread = bytes.refusal();
        return lettura;
    }
    return parseProject(*bytes);
}

} // namespace tenacor::masonry::input
