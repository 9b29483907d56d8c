#include "cell_map.h"

#include "common/file_read.h"
#include "platform/workbook/workbook_template.h"
#include "report_files.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace tenacor::report {

using workbook::CellRef;
using workbook::Error;
using workbook::ErrorKind;
using workbook::Outcome;

const Localized* CellMap::sheet(const std::string& key) const {
    for (const auto& [k, names] : sheets)
        if (k == key) return &names;
    return nullptr;
}

namespace {

struct Fault {
    std::string what;
};

std::string str(const QJsonValue& v) {
    return v.toString().toStdString();
}

// "text" or {"it": "...", "en": "..."}.
Localized localized(const QJsonValue& v, const std::string& where) {
    if (v.isString()) return Localized::both(str(v));
    if (v.isObject() && v.toObject().contains("it") && v.toObject().contains("en"))
        return {str(v.toObject().value("it")), str(v.toObject().value("en"))};
    throw Fault{where + ": a text, or one text for \"it\" and one for \"en\""};
}

ControlName controlName(const std::string& text, const std::string& where) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        throw Fault{where + ": \"" + text + "\" is not Window.Control"};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

FieldName fieldName(const QJsonValue& v, const std::string& where) {
    const Localized names = localized(v, where);
    return {controlName(names.italian, where), controlName(names.english, where)};
}

CellRef cell(const QJsonValue& v, const std::string& where) {
    const auto c = workbook::parseCell(str(v));
    if (!c) throw Fault{where + ": \"" + str(v) + "\" is not a cell"};
    return *c;
}

Condition condition(const QJsonObject& o, const std::string& where) {
    Condition c;
    using K = Condition::Kind;
    auto numbers = [&](const QJsonObject& obj) {
        if (obj.contains("is")) c.numbers = {obj.value("is").toInt()};
        if (obj.contains("isNot")) {
            c.numbers = {obj.value("isNot").toInt()};
            c.negated = true;
        }
        if (obj.contains("in"))
            for (const QJsonValue& n : obj.value("in").toArray())
                c.numbers.push_back(n.toInt());
        if (c.numbers.empty())
            throw Fault{where + ": a condition on a number needs \"is\", \"isNot\" or \"in\""};
    };
    static const std::pair<const char*, K> flags[] = {{"enabled", K::Enabled}, {"disabled", K::Disabled},
                                                      {"visible", K::Visible}, {"hidden", K::Hidden},
                                                      {"locked", K::Locked},   {"unlocked", K::Unlocked},
                                                      {"empty", K::Empty},     {"notEmpty", K::NotEmpty}};
    for (const auto& [key, kind] : flags)
        if (o.contains(key)) {
            c.kind = kind;
            c.field = fieldName(o.value(key), where);
            return c;
        }
    if (o.contains("value") || o.contains("listIndex")) {
        c.kind = o.contains("value") ? K::Value : K::ListIndex;
        c.field = fieldName(o.value(o.contains("value") ? "value" : "listIndex"), where);
        numbers(o);
        return c;
    }
    if (o.contains("text")) {
        c.kind = K::Text;
        c.field = fieldName(o.value("text"), where);
        c.negated = o.contains("notIn");
        for (const QJsonValue& t : o.value(c.negated ? "notIn" : "in").toArray())
            c.texts.push_back(str(t));
        if (c.texts.empty()) throw Fault{where + ": a condition on a text needs \"in\" or \"notIn\""};
        return c;
    }
    for (const auto& [key, kind] : {std::pair{"all", K::All}, std::pair{"any", K::Any}})
        if (o.contains(key)) {
            c.kind = kind;
            for (const QJsonValue& p : o.value(key).toArray())
                c.parts.push_back(condition(p.toObject(), where));
            return c;
        }
    if (o.contains("not")) {
        c.kind = K::Not;
        c.parts.push_back(condition(o.value("not").toObject(), where));
        return c;
    }
    throw Fault{where + ": a condition of no known kind"};
}

CellRow row(const QJsonObject& o, const CellMap& map, const std::string& where) {
    CellRow r;
    using K = CellRow::Kind;
    if (o.contains("seismic")) {
        r.kind = K::Seismic;
        for (const QJsonValue& c : o.value("seismic").toArray())
            r.cells.push_back(cell(c, where));
        for (const QJsonValue& f : o.value("copy").toArray())
            r.fields.push_back(fieldName(f, where));
        if (r.cells.empty() || r.cells.size() != r.fields.size())
            throw Fault{where + ": a seismic row needs one field to copy for each of its cells"};
        if (!map.seismicSwitch) throw Fault{where + ": a seismic row in a map without \"seismicSwitch\""};
    } else {
        r.cells.push_back(cell(o.value("cell"), where));
    }
    const std::string at = where + " " + workbook::cellName(r.cells.front());
    if (o.contains("copy") && r.kind != K::Seismic) {
        r.kind = K::Copy;
        r.fields.push_back(fieldName(o.value("copy"), at));
    } else if (o.contains("text")) {
        r.kind = K::Text;
        r.text = localized(o.value("text"), at);
    } else if (o.contains("literal")) {
        r.kind = K::Text;
        const auto it = map.literals.find(str(o.value("literal")));
        if (it == map.literals.end()) throw Fault{at + ": no literal \"" + str(o.value("literal")) + "\""};
        r.text = it->second;
    } else if (o.contains("number")) {
        r.kind = K::Number;
        r.number = o.value("number").toDouble();
        r.inDashPass = false;
    } else if (o.contains("note")) {
        r.kind = K::Note;
        r.fields.push_back(fieldName(o.value("note"), at));
        r.text = localized(o.value("clause"), at);
        r.inDashPass = false;
    } else if (o.contains("plan")) {
        r.kind = K::Plan;
        r.fields.push_back(fieldName(o.value("plan"), at));
        r.inDashPass = false;
    } else if (o.contains("width") || o.contains("height")) {
        r.kind = o.contains("width") ? K::Width : K::Height;
        r.fields.push_back(fieldName(o.value(o.contains("width") ? "width" : "height"), at));
        r.inDashPass = false;
    } else if (r.kind != K::Seismic) {
        throw Fault{at + ": a row of no known rule"};
    }
    if (o.value("dashIfEmpty").toBool(false)) r.dashIf = DashIf::Empty;
    const std::string dashIf = str(o.value("dashIf"));
    if (dashIf == "disabled")
        r.dashIf = DashIf::Disabled;
    else if (dashIf == "hidden")
        r.dashIf = DashIf::Hidden;
    else if (dashIf == "locked")
        r.dashIf = DashIf::Locked;
    else if (!dashIf.empty())
        throw Fault{at + ": \"dashIf\" is disabled, hidden or locked"};
    const std::string reading = str(o.value("reading"));
    if (reading == "point")
        r.reading = Reading::Point;
    else if (!reading.empty() && reading != "regional")
        throw Fault{at + ": \"reading\" is regional or point"};
    r.templateFormat = o.value("templateFormat").toBool(false);
    if (o.contains("when")) r.when = condition(o.value("when").toObject(), at);
    if (o.contains("dashPass")) r.inDashPass = o.value("dashPass").toBool();
    return r;
}

// Counts `more` entries of a map, `entries` so far: each block, and each cell that a row of it
// writes, its own and those of the blocks it takes; beyond their bound the map is refused.
void count(std::size_t& entries, std::size_t more) {
    entries += more;
    if (entries > kEntriesOfACellMap)
        throw Fault{"the map has more than the " + std::to_string(kEntriesOfACellMap) +
                    " blocks and cells a report's map may have, those of the blocks it takes included"};
}

void rows(const QJsonArray& items, const CellMap& map, const std::optional<FieldName>& notice,
          CellBlock& block, const std::string& where, std::size_t& entries) {
    for (const QJsonValue& v : items) {
        const QJsonObject o = v.toObject();
        if (o.contains("notice")) {
            rows(o.value("rows").toArray(), map, fieldName(o.value("notice"), where), block, where, entries);
            continue;
        }
        CellRow r = row(o, map, where);
        r.notice = notice;
        count(entries, r.cells.size());
        block.rows.push_back(std::move(r));
    }
}

// Another report's windows under this report's names: "Ancoraggi3" -> "Barre3".
using WindowNames = std::map<std::string, std::string>;

void rename(ControlName& name, const WindowNames& windows) {
    if (const auto it = windows.find(name.window); it != windows.end()) name.window = it->second;
}

void rename(FieldName& field, const WindowNames& windows) {
    rename(field.italian, windows);
    rename(field.english, windows);
}

void rename(Condition& c, const WindowNames& windows) {
    rename(c.field, windows);
    for (Condition& part : c.parts)
        rename(part, windows);
}

void rename(CellBlock& block, const WindowNames& windows) {
    if (block.frame) rename(*block.frame, windows);
    for (CellRow& r : block.rows) {
        for (FieldName& f : r.fields)
            rename(f, windows);
        if (r.when) rename(*r.when, windows);
        if (r.notice) rename(*r.notice, windows);
    }
}

Outcome<CellMap> readMap(const std::filesystem::path& file, int depth, int& taken);

// A block entry {"from": "rod_cells.json", "sheets": [...], "windows": {...}}: the blocks of those
// sheets of another map of the same folder, row for row, on this report's windows. Twin reports
// thus share one set of rows where their sheets are alike.
void sharedBlocks(const QJsonObject& o, const std::filesystem::path& source, int depth, int& taken,
                  CellMap& map, std::size_t& entries) {
    const std::string from = str(o.value("from"));
    const std::string where = "blocks from \"" + from + "\"";
    if (depth >= 4) throw Fault{where + ": maps that take blocks from each other"};
    if (++taken > kTakingsOfACellMap)
        throw Fault{where + ": the maps of a report take blocks from another map more than " +
                    std::to_string(kTakingsOfACellMap) + " times"};
    const auto other = readMap(source.parent_path() / from, depth + 1, taken);
    if (!other) throw Fault{where + ": " + other.error().english};
    WindowNames windows;
    const QJsonObject names = o.value("windows").toObject();
    for (const QString& key : names.keys())
        windows[key.toStdString()] = str(names.value(key));
    for (const QJsonValue& v : o.value("sheets").toArray()) {
        const std::string key = str(v);
        if (map.sheet(key) == nullptr) throw Fault{where + ": this map names no sheet \"" + key + "\""};
        bool found = false;
        for (CellBlock block : other.value().blocks) {
            if (block.sheet != key) continue;
            found = true;
            for (const CellRow& r : block.rows)
                if (r.kind == CellRow::Kind::Seismic && !map.seismicSwitch)
                    throw Fault{where + ": a seismic row in a map without \"seismicSwitch\""};
            rename(block, windows);
            std::size_t cells = 1;
            for (const CellRow& r : block.rows)
                cells += r.cells.size();
            count(entries, cells);
            map.blocks.push_back(std::move(block));
        }
        if (!found) throw Fault{where + ": no block of sheet \"" + key + "\""};
    }
}

Error mapError(const std::filesystem::path& source, const Localized& detail) {
    return {ErrorKind::BadCellMap,
            "La mappa delle celle del rapporto non è utilizzabile:\n" + source.string() + "\n" +
                detail.italian,
            "The report's cell map cannot be used:\n" + source.string() + "\n" + detail.english};
}

Error mapError(const std::filesystem::path& source, const std::string& detail) {
    return mapError(source, Localized::both(detail));
}

// Each sheet once: a sheet listed twice would be unprotected and protected twice by the export.
void checkSheetsOnce(const CellMap& map) {
    for (std::size_t i = 0; i < map.sheets.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const auto& [key, names] = map.sheets[i];
            const auto& [earlierKey, earlierNames] = map.sheets[j];
            if (key == earlierKey) throw Fault{"sheet \"" + key + "\" listed twice"};
            for (const ReportLanguage language : {ReportLanguage::Italian, ReportLanguage::English})
                if (names.in(language) == earlierNames.in(language))
                    throw Fault{"sheets \"" + earlierKey + "\" and \"" + key + "\" are both the sheet \"" +
                                names.in(language) + "\""};
        }
}

Outcome<CellMap> parseMap(const std::string& json, const std::filesystem::path& source, int depth,
                          int& taken) {
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return mapError(source, "JSON: " + parseError.errorString().toStdString() + " at offset " +
                                    std::to_string(parseError.offset));
    try {
        const QJsonObject root = document.object();
        CellMap map;
        map.templateFile = localized(root.value("template"), "template");
        for (const QJsonValue& v : root.value("sheets").toArray()) {
            const QJsonObject o = v.toObject();
            map.sheets.emplace_back(str(o.value("key")), localized(o.value("name"), "sheet"));
        }
        if (map.sheets.size() > workbook::kSheetsOfATemplate)
            throw Fault{"the map names more than the " + std::to_string(workbook::kSheetsOfATemplate) +
                        " sheets a template may have"};
        checkSheetsOnce(map);
        const QJsonObject literals = root.value("literals").toObject();
        for (const QString& key : literals.keys())
            map.literals[key.toStdString()] = localized(literals.value(key), "literal " + key.toStdString());
        if (root.contains("notePrefix")) map.notePrefix = localized(root.value("notePrefix"), "notePrefix");
        if (root.contains("seismicSwitch"))
            map.seismicSwitch = fieldName(root.value("seismicSwitch"), "seismicSwitch");
        std::size_t entries = 0;
        for (const QJsonValue& v : root.value("blocks").toArray()) {
            const QJsonObject o = v.toObject();
            if (o.contains("from")) {
                sharedBlocks(o, source, depth, taken, map, entries);
                continue;
            }
            CellBlock block;
            block.sheet = str(o.value("sheet"));
            block.source = source;
            const std::string where = "block of sheet \"" + block.sheet + "\"";
            if (map.sheet(block.sheet) == nullptr) throw Fault{where + ": the map names no such sheet"};
            if (o.contains("frame")) block.frame = fieldName(o.value("frame"), where);
            count(entries, 1);
            rows(o.value("rows").toArray(), map, std::nullopt, block, where, entries);
            map.blocks.push_back(std::move(block));
        }
        if (map.sheets.empty()) throw Fault{"no sheets"};
        return map;
    } catch (const Fault& fault) {
        return mapError(source, fault.what);
    }
}

Outcome<CellMap> readMap(const std::filesystem::path& file, int depth, int& taken) {
    const auto bytes = common::readWholeFile(file);
    if (!bytes) {
        const Localized reason = refusalLine(bytes.refusal());
        return mapError(file, {"il file non si può leggere" + reason.italian,
                               "the file cannot be read" + reason.english});
    }
    return parseMap(*bytes, file, depth, taken);
}

} // namespace

Outcome<CellMap> parseCellMap(const std::string& json, const std::filesystem::path& source) {
    int taken = 0;
    return parseMap(json, source, 0, taken);
}

Outcome<CellMap> readCellMap(const std::filesystem::path& file) {
    int taken = 0;
    return readMap(file, 0, taken);
}

} // namespace tenacor::report
