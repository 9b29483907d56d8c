#include "cell_map.h"

#include "common/file_read.h"
#include "platform/workbook/json_object.h"
#include "platform/workbook/workbook_template.h"
#include "report_files.h"

#include <QJsonArray>
#include <QJsonObject>
#include <map>

namespace tenacor::report {

using workbook::CellRef;
using workbook::Error;
using workbook::ErrorKind;
using workbook::Message;
using workbook::Outcome;

const Localized* CellMap::sheet(const std::string& key) const {
    for (const auto& [k, names] : sheets)
        if (k == key) return &names;
    return nullptr;
}

namespace {

// The first fault found in a map, with where it lies, in both languages: the report says it in
// the user's.
struct Fault {
    Message what;
};

std::string str(const QJsonValue& v) {
    return v.toString().toStdString();
}

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// "text" or {"it": "...", "en": "..."}.
Localized localized(const QJsonValue& v, const Message& where) {
    if (v.isString()) return Localized::both(str(v));
    if (v.isObject() && v.toObject().contains("it") && v.toObject().contains("en"))
        return {str(v.toObject().value("it")), str(v.toObject().value("en"))};
    throw Fault{where + Message{": un testo, o un testo per \"it\" e uno per \"en\"",
                                ": a text, or one text for \"it\" and one for \"en\""}};
}

ControlName controlName(const std::string& text, const Message& where) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        throw Fault{where + ": " + inQuotes(text) +
                    Message{" non è Finestra.Controllo", " is not Window.Control"}};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

FieldName fieldName(const QJsonValue& v, const Message& where) {
    const Localized names = localized(v, where);
    return {controlName(names.italian, where), controlName(names.english, where)};
}

CellRef cell(const QJsonValue& v, const Message& where) {
    const auto c = workbook::parseCell(str(v));
    if (!c) throw Fault{where + ": " + inQuotes(str(v)) + Message{" non è una cella", " is not a cell"}};
    return *c;
}

std::vector<CellRef> cells(const QJsonValue& v, const Message& where) {
    std::vector<CellRef> list;
    for (const QJsonValue& c : v.toArray())
        list.push_back(cell(c, where));
    return list;
}

Condition condition(const QJsonObject& o, const Message& where) {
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
            throw Fault{where + Message{": una condizione su un numero vuole \"is\", \"isNot\" o \"in\"",
                                        ": a condition on a number needs \"is\", \"isNot\" or \"in\""}};
    };
    static const std::pair<const char*, K> flags[] = {
        {"enabled", K::Enabled}, {"disabled", K::Disabled}, {"visible", K::Visible},
        {"hidden", K::Hidden},   {"locked", K::Locked},     {"unlocked", K::Unlocked},
        {"empty", K::Empty},     {"notEmpty", K::NotEmpty}, {"positive", K::Positive}};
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
        if (c.texts.empty())
            throw Fault{where + Message{": una condizione su un testo vuole \"in\" o \"notIn\"",
                                        ": a condition on a text needs \"in\" or \"notIn\""}};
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
    throw Fault{where + Message{": una condizione di un tipo sconosciuto", ": a condition of no known kind"}};
}

Reading readingOf(const QJsonValue& v, const Message& at) {
    const std::string reading = str(v);
    if (reading == "point") return Reading::Point;
    if (!reading.empty() && reading != "regional")
        throw Fault{at + Message{": \"reading\" è regional o point", ": \"reading\" is regional or point"}};
    return Reading::Regional;
}

// A verdict's source: {"ratio": field}, {"atMost": [value, limit]} or {"atLeast": [value, limit]},
// each of the two a field or {"field": ..., "reading": ...}.
void verdictSource(const QJsonObject& o, CellRow& r, const Message& at) {
    if (o.contains("ratio")) {
        r.verdictSource = VerdictSource::RatioColour;
        r.fields.push_back(fieldName(o.value("ratio"), at));
        return;
    }
    for (const auto& [key, source] :
         {std::pair{"atMost", VerdictSource::AtMost}, std::pair{"atLeast", VerdictSource::AtLeast}}) {
        if (!o.contains(key)) continue;
        r.verdictSource = source;
        for (const QJsonValue& v : o.value(key).toArray()) {
            const bool withReading = v.isObject() && v.toObject().contains("field");
            r.fields.push_back(fieldName(withReading ? v.toObject().value("field") : v, at));
            r.readings.push_back(withReading ? readingOf(v.toObject().value("reading"), at)
                                             : Reading::Regional);
        }
        if (r.fields.size() != 2)
            throw Fault{at + Message{": un confronto vuole due campi, il valore e il suo limite",
                                     ": a comparison needs two fields, the value and its limit"}};
        return;
    }
    throw Fault{at + Message{": un esito viene da \"ratio\", \"atMost\" o \"atLeast\"",
                             ": a verdict comes from \"ratio\", \"atMost\" or \"atLeast\""}};
}

void summaryTexts(const QJsonValue& v, CellRow& r, const Message& at) {
    const QJsonObject o = v.toObject();
    const char* keys[] = {"satisfied", "notSatisfied", "notPerformed"};
    for (int i = 0; i < 3; ++i) {
        if (!o.contains(keys[i]))
            throw Fault{
                at +
                Message{": l'esito del progetto vuole i testi ", ": the design's verdict needs the texts "} +
                "satisfied, notSatisfied, notPerformed"};
        r.summary[i] = localized(o.value(keys[i]), at);
    }
}

CellRow row(const QJsonObject& o, const CellMap& map, const Message& where) {
    CellRow r;
    using K = CellRow::Kind;
    if (o.contains("seismic")) {
        r.kind = K::Seismic;
        r.cells = cells(o.value("seismic"), where);
        for (const QJsonValue& f : o.value("copy").toArray())
            r.fields.push_back(fieldName(f, where));
        if (r.cells.empty() || r.cells.size() != r.fields.size())
            throw Fault{where + Message{": una riga sismica vuole un campo da copiare per ogni sua cella",
                                        ": a seismic row needs one field to copy for each of its cells"}};
        if (!map.seismicSwitch)
            throw Fault{where + Message{": una riga sismica in una mappa senza \"seismicSwitch\"",
                                        ": a seismic row in a map without \"seismicSwitch\""}};
    } else {
        r.cells.push_back(cell(o.value("cell"), where));
    }
    const Message at = where + " " + workbook::cellName(r.cells.front());
    const bool needsVerdicts = o.contains("verdict") || o.contains("summary");
    if (needsVerdicts && !map.verdicts)
        throw Fault{at + Message{": un esito in una mappa senza \"verdicts\"",
                                 ": a verdict in a map without \"verdicts\""}};
    if (o.contains("copy") && r.kind != K::Seismic) {
        r.kind = K::Copy;
        r.fields.push_back(fieldName(o.value("copy"), at));
    } else if (o.contains("text")) {
        r.kind = K::Text;
        r.text = localized(o.value("text"), at);
    } else if (o.contains("literal")) {
        r.kind = K::Text;
        const auto it = map.literals.find(str(o.value("literal")));
        if (it == map.literals.end())
            throw Fault{at + Message{": nessun testo fisso ", ": no literal "} +
                        inQuotes(str(o.value("literal")))};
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
    } else if (o.contains("verdict")) {
        r.kind = K::Verdict;
        verdictSource(o.value("verdict").toObject(), r, at);
        r.marks = cells(o.value("marks"), at);
    } else if (o.contains("summary")) {
        r.kind = K::Summary;
        summaryTexts(o.value("summary"), r, at);
        r.inDashPass = false;
    } else if (o.contains("projectFile")) {
        r.kind = K::ProjectFile;
        r.window = str(o.value("projectFile"));
        if (r.window.empty())
            throw Fault{at + Message{": \"projectFile\" nomina la finestra dei dati",
                                     ": \"projectFile\" names the input window"}};
        r.inDashPass = false;
    } else if (o.contains("fact")) {
        r.kind = K::Fact;
        const std::string fact = str(o.value("fact"));
        if (fact == "date")
            r.fact = Fact::Date;
        else if (fact == "program")
            r.fact = Fact::Program;
        else
            throw Fault{at + Message{": \"fact\" è date o program", ": \"fact\" is date or program"}};
        r.inDashPass = false;
    } else if (r.kind != K::Seismic) {
        throw Fault{at + Message{": una riga di nessuna regola nota", ": a row of no known rule"}};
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
        throw Fault{at + Message{": \"dashIf\" è disabled, hidden o locked",
                                 ": \"dashIf\" is disabled, hidden or locked"}};
    r.reading = readingOf(o.value("reading"), at);
    r.templateFormat = o.value("templateFormat").toBool(false);
    if (o.contains("when")) r.when = condition(o.value("when").toObject(), at);
    if (o.contains("dashPass")) r.inDashPass = o.value("dashPass").toBool();
    return r;
}

// Counts `more` entries of a map, `entries` so far: each block, and each cell that a row of it
// writes, its own and those of the blocks it takes; beyond their bound the map is refused.
void count(std::size_t& entries, std::size_t more) {
    entries += more;
    if (entries > kEntriesOfACellMap) {
        const std::string most = std::to_string(kEntriesOfACellMap);
        throw Fault{
            Message{"la mappa ha più dei ", "the map has more than the "} + most +
            Message{" blocchi e celle che la mappa di un rapporto può avere, compresi quelli dei "
                    "blocchi che prende",
                    " blocks and cells a report's map may have, those of the blocks it takes included"}};
    }
}

void rows(const QJsonArray& items, const CellMap& map, const std::optional<FieldName>& notice,
          CellBlock& block, const Message& where, std::size_t& entries) {
    for (const QJsonValue& v : items) {
        const QJsonObject o = v.toObject();
        if (o.contains("notice")) {
            rows(o.value("rows").toArray(), map, fieldName(o.value("notice"), where), block, where, entries);
            continue;
        }
        CellRow r = row(o, map, where);
        r.notice = notice;
        count(entries, r.cells.size() + r.marks.size());
        block.rows.push_back(std::move(r));
    }
}

// Another report's windows under this report's names: "Ancoraggi3" -> "Barre3".
using WindowNames = std::map<std::string, std::string>;

void rename(std::string& window, const WindowNames& windows) {
    if (const auto it = windows.find(window); it != windows.end()) window = it->second;
}

void rename(FieldName& field, const WindowNames& windows) {
    rename(field.italian.window, windows);
    rename(field.english.window, windows);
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
        if (!r.window.empty()) rename(r.window, windows);
    }
}

Outcome<CellMap> readMap(const std::filesystem::path& file, int depth, int& taken);

// A block entry {"from": "rod_cells.json", "sheets": [...], "windows": {...}}: the blocks of those
// sheets of another map of the same folder, row for row, on this report's windows. Twin reports
// thus share one set of rows where their sheets are alike.
void sharedBlocks(const QJsonObject& o, const std::filesystem::path& source, int depth, int& taken,
                  CellMap& map, std::size_t& entries) {
    const std::string from = str(o.value("from"));
    const Message where = Message{"blocchi da ", "blocks from "} + inQuotes(from);
    if (depth >= 4)
        throw Fault{where + Message{": mappe che prendono blocchi l'una dall'altra",
                                    ": maps that take blocks from each other"}};
    if (++taken > kTakingsOfACellMap)
        throw Fault{where +
                    Message{": le mappe di un rapporto prendono blocchi da un'altra mappa più di ",
                            ": the maps of a report take blocks from another map more than "} +
                    std::to_string(kTakingsOfACellMap) + Message{" volte", " times"}};
    const auto other = readMap(source.parent_path() / from, depth + 1, taken);
    if (!other) throw Fault{where + ": " + Message{other.error().italian, other.error().english}};
    WindowNames windows;
    const QJsonObject names = o.value("windows").toObject();
    for (const QString& key : names.keys())
        windows[key.toStdString()] = str(names.value(key));
    for (const QJsonValue& v : o.value("sheets").toArray()) {
        const std::string key = str(v);
        if (map.sheet(key) == nullptr)
            throw Fault{where +
                        Message{": questa mappa non nomina il foglio ", ": this map names no sheet "} +
                        inQuotes(key)};
        bool found = false;
        for (CellBlock block : other.value().blocks) {
            if (block.sheet != key) continue;
            found = true;
            for (const CellRow& r : block.rows) {
                if (r.kind == CellRow::Kind::Seismic && !map.seismicSwitch)
                    throw Fault{where + Message{": una riga sismica in una mappa senza \"seismicSwitch\"",
                                                ": a seismic row in a map without \"seismicSwitch\""}};
                if ((r.kind == CellRow::Kind::Verdict || r.kind == CellRow::Kind::Summary) && !map.verdicts)
                    throw Fault{where + Message{": un esito in una mappa senza \"verdicts\"",
                                                ": a verdict in a map without \"verdicts\""}};
            }
            rename(block, windows);
            std::size_t cellCount = 1;
            for (const CellRow& r : block.rows)
                cellCount += r.cells.size() + r.marks.size();
            count(entries, cellCount);
            map.blocks.push_back(std::move(block));
        }
        if (!found)
            throw Fault{where + Message{": nessun blocco del foglio ", ": no block of sheet "} +
                        inQuotes(key)};
    }
}

Error mapError(const std::filesystem::path& source, const Message& detail) {
    return {ErrorKind::BadCellMap,
            "La mappa delle celle del rapporto non è utilizzabile:\n" + source.string() + "\n" +
                detail.italian,
            "The report's cell map cannot be used:\n" + source.string() + "\n" + detail.english};
}

// Each sheet once: a sheet listed twice would be unprotected and protected twice by the export.
void checkSheetsOnce(const CellMap& map) {
    for (std::size_t i = 0; i < map.sheets.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const auto& [key, names] = map.sheets[i];
            const auto& [earlierKey, earlierNames] = map.sheets[j];
            if (key == earlierKey)
                throw Fault{Message{"il foglio ", "sheet "} + inQuotes(key) +
                            Message{" è elencato due volte", " listed twice"}};
            for (const ReportLanguage language : {ReportLanguage::Italian, ReportLanguage::English})
                if (names.in(language) == earlierNames.in(language))
                    throw Fault{Message{"i fogli ", "sheets "} + inQuotes(earlierKey) +
                                Message{" e ", " and "} + inQuotes(key) +
                                Message{" sono entrambi il foglio ", " are both the sheet "} +
                                inQuotes(names.in(language))};
        }
}

std::string colourOf(const QJsonValue& v, const Message& where) {
    const std::string c = str(v);
    if (c.size() != 7 || c[0] != '#' || c.find_first_not_of("0123456789ABCDEFabcdef", 1) != std::string::npos)
        throw Fault{where + ": " + inQuotes(c) +
                    Message{" non è un colore #RRGGBB", " is not a colour #RRGGBB"}};
    return c;
}

Verdicts verdictsOf(const QJsonObject& o) {
    const Message where = Message::both("\"verdicts\"");
    Verdicts v;
    v.satisfied = localized(o.value("satisfied"), where);
    v.notSatisfied = localized(o.value("notSatisfied"), where);
    v.notPerformed = localized(o.value("notPerformed"), where);
    v.passingColour = colourOf(o.value("passingColour"), where);
    v.failingColour = colourOf(o.value("failingColour"), where);
    v.mark = str(o.value("mark"));
    if (v.mark.empty())
        throw Fault{where + Message{": \"mark\" nomina lo stile del modello per una verifica non soddisfatta",
                                    ": \"mark\" names the template's style of a check not satisfied"}};
    return v;
}

Outcome<CellMap> parseMap(const std::string& json, const std::filesystem::path& source, int depth,
                          int& taken) {
    const workbook::JsonObjectRead read =
        workbook::readJsonObject(json, {"una mappa delle celle", "a cell map"});
    if (read.fault) return mapError(source, *read.fault);
    try {
        const QJsonObject& root = read.object;
        CellMap map;
        map.templateFile = localized(root.value("template"), Message::both("\"template\""));
        for (const QJsonValue& v : root.value("sheets").toArray()) {
            const QJsonObject o = v.toObject();
            map.sheets.emplace_back(str(o.value("key")), localized(o.value("name"), {"foglio", "sheet"}));
        }
        if (map.sheets.size() > workbook::kSheetsOfATemplate)
            throw Fault{Message{"la mappa nomina più dei ", "the map names more than the "} +
                        std::to_string(workbook::kSheetsOfATemplate) +
                        Message{" fogli che un modello può avere", " sheets a template may have"}};
        checkSheetsOnce(map);
        const QJsonObject literals = root.value("literals").toObject();
        for (const QString& key : literals.keys())
            map.literals[key.toStdString()] = localized(
                literals.value(key), Message{"testo fisso ", "literal "} + inQuotes(key.toStdString()));
        if (root.contains("notePrefix"))
            map.notePrefix = localized(root.value("notePrefix"), Message::both("\"notePrefix\""));
        if (root.contains("seismicSwitch"))
            map.seismicSwitch = fieldName(root.value("seismicSwitch"), Message::both("\"seismicSwitch\""));
        if (root.contains("verdicts")) map.verdicts = verdictsOf(root.value("verdicts").toObject());
        if (root.contains("program"))
            map.program = localized(root.value("program"), Message::both("\"program\""));
        if (root.contains("title")) map.title = localized(root.value("title"), Message::both("\"title\""));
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
            const Message where = Message{"blocco del foglio ", "block of sheet "} + inQuotes(block.sheet);
            if (map.sheet(block.sheet) == nullptr)
                throw Fault{where +
                            Message{": la mappa non nomina questo foglio", ": the map names no such sheet"}};
            if (o.contains("frame")) block.frame = fieldName(o.value("frame"), where);
            count(entries, 1);
            rows(o.value("rows").toArray(), map, std::nullopt, block, where, entries);
            map.blocks.push_back(std::move(block));
        }
        if (map.sheets.empty()) throw Fault{{"nessun foglio", "no sheets"}};
        return map;
    } catch (const Fault& fault) {
        return mapError(source, fault.what);
    }
}

Outcome<CellMap> readMap(const std::filesystem::path& file, int depth, int& taken) {
    const auto bytes = common::readWholeFile(file);
    if (!bytes) {
        const Localized reason = refusalLine(bytes.error());
        return mapError(file, {"il file non si può leggere" + reason.italian,
                               "the file cannot be read" + reason.english});
    }
    return parseMap(bytes.value(), file, depth, taken);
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
