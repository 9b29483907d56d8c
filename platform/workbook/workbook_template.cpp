#include "workbook_template.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <set>

namespace tenacor::workbook {

const TemplateCell* SheetTemplate::cellAt(const CellRef& cell) const {
    for (const TemplateCell& c : cells)
        if (c.cell == cell) return &c;
    return nullptr;
}

const Field* SheetTemplate::fieldAt(const CellRef& cell) const {
    for (const Field& f : fields)
        if (f.range.contains(cell)) return &f;
    return nullptr;
}

bool SheetTemplate::isUnlocked(const CellRef& cell) const {
    for (const CellRange& r : unlocked)
        if (r.contains(cell)) return true;
    return false;
}

const SheetTemplate* WorkbookTemplate::sheet(std::string_view name) const {
    for (const SheetTemplate& s : sheets)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {

// The first fault found in a template file, with where it lies.
struct Fault {
    std::string what;
};

std::string text(const QJsonValue& value) {
    return value.toString().toStdString();
}

// Everything a template names lies in this area of its sheet, so that a report writes a bounded
// number of cells: a field, a merge or an unlocked range of a whole sheet would be billions of
// cells to write, an export that never ends.
constexpr CellRange kUsedArea{{0, 0}, {kUsedRows - 1, kUsedColumns - 1}};

void checkInUsedArea(const CellRange& range, const std::string& shown, const std::string& where) {
    if (!kUsedArea.contains(range.last))
        throw Fault{where + ": \"" + shown + "\" lies beyond the area a report sheet may use, " +
                    cellName(kUsedArea.first) + ":" + cellName(kUsedArea.last)};
}

CellRef cellOf(const QJsonValue& value, const std::string& where) {
    const auto cell = parseCell(text(value));
    if (!value.isString() || !cell) throw Fault{where + ": \"" + text(value) + "\" is not a cell"};
    checkInUsedArea({*cell, *cell}, text(value), where);
    return *cell;
}

CellRange rangeOf(const QJsonValue& value, const std::string& where) {
    const auto range = parseRange(text(value));
    if (!value.isString() || !range) throw Fault{where + ": \"" + text(value) + "\" is not a range of cells"};
    checkInUsedArea(*range, text(value), where);
    return *range;
}

std::string colourOf(const QJsonValue& value, const std::string& where) {
    const std::string c = text(value);
    if (c.size() != 7 || c[0] != '#' || c.find_first_not_of("0123456789ABCDEFabcdef", 1) != std::string::npos)
        throw Fault{where + ": \"" + c + "\" is not a colour #RRGGBB"};
    return c;
}

CellStyle styleOf(const QJsonObject& o, const std::string& where) {
    static const std::set<QString> known = {"bold",  "italic", "size", "color",        "fill",  "border",
                                            "align", "valign", "wrap", "numberFormat", "locked"};
    for (const QString& key : o.keys())
        if (!known.contains(key)) throw Fault{where + ": unknown property \"" + key.toStdString() + "\""};
    CellStyle s;
    s.bold = o.value("bold").toBool(false);
    s.italic = o.value("italic").toBool(false);
    s.fontSize = o.value("size").toDouble(0);
    if (o.contains("color")) s.fontColor = colourOf(o.value("color"), where);
    if (o.contains("fill")) s.fillColor = colourOf(o.value("fill"), where);
    s.border = o.value("border").toBool(false);
    const std::string align = text(o.value("align"));
    if (align == "left")
        s.align = HorizontalAlign::Left;
    else if (align == "center")
        s.align = HorizontalAlign::Center;
    else if (align == "right")
        s.align = HorizontalAlign::Right;
    else if (!align.empty())
        throw Fault{where + ": alignment \"" + align + "\" is not left, center or right"};
    s.verticalCenter = text(o.value("valign")) == "center";
    s.wrap = o.value("wrap").toBool(false);
    s.numberFormat = text(o.value("numberFormat"));
    s.locked = o.value("locked").toBool(true);
    return s;
}

// "A": 12 or "B:D": 10 sets the widths of columns.
void readColumns(const QJsonObject& o, SheetTemplate& sheet, const std::string& where) {
    for (const QString& key : o.keys()) {
        const std::string k = key.toStdString();
        const std::size_t colon = k.find(':');
        const auto first = parseCell(k.substr(0, colon) + "1");
        const auto last = parseCell((colon == std::string::npos ? k : k.substr(colon + 1)) + "1");
        const double width = o.value(key).toDouble(-1);
        if (!first || !last || last->column < first->column || width < 0)
            throw Fault{where + ": column width \"" + k + "\" is not columns with a width"};
        checkInUsedArea({*first, *last}, k, where + " column width");
        for (int c = first->column; c <= last->column; ++c)
            sheet.columnWidths[c] = width;
    }
}

void readRows(const QJsonObject& o, SheetTemplate& sheet, const std::string& where) {
    for (const QString& key : o.keys()) {
        bool isNumber = false;
        const int row = key.toInt(&isNumber);
        const double height = o.value(key).toDouble(-1);
        if (!isNumber || row < 1 || height < 0)
            throw Fault{where + ": row height \"" + key.toStdString() + "\" is not a row with a height"};
        checkInUsedArea({{row - 1, 0}, {row - 1, 0}}, key.toStdString(), where + " row height");
        sheet.rowHeights[row - 1] = height;
    }
}

void checkStyle(const std::string& style, const WorkbookTemplate& t, const std::string& where) {
    if (!style.empty() && !t.styles.contains(style)) throw Fault{where + ": no style \"" + style + "\""};
}

TemplateCell cellEntry(const QJsonObject& o, const WorkbookTemplate& t, const std::string& where) {
    TemplateCell c;
    c.cell = cellOf(o.value("cell"), where);
    const std::string at = where + " " + cellName(c.cell);
    const int kinds = o.contains("text") + o.contains("number") + o.contains("formula");
    if (kinds > 1) throw Fault{at + ": a cell holds one of text, number or formula"};
    if (o.contains("text")) {
        c.kind = TemplateCell::Kind::Text;
        c.text = text(o.value("text"));
    } else if (o.contains("number")) {
        if (!o.value("number").isDouble()) throw Fault{at + ": the number is not a number"};
        c.kind = TemplateCell::Kind::Number;
        c.number = o.value("number").toDouble();
    } else if (o.contains("formula")) {
        c.kind = TemplateCell::Kind::Formula;
        c.text = text(o.value("formula"));
        if (c.text.empty() || c.text[0] != '=') throw Fault{at + ": a formula begins with \"=\""};
    }
    c.style = text(o.value("style"));
    checkStyle(c.style, t, at);
    return c;
}

// A chart's width or height in whole pixels, from 1 to `largest`; `otherwise` where none is given.
int chartSide(const QJsonObject& o, const char* key, int otherwise, int largest, const std::string& where) {
    if (!o.contains(key)) return otherwise;
    const QJsonValue v = o.value(key);
    const double pixels = v.toDouble(0);
    if (!v.isDouble() || !(pixels >= 1 && pixels <= largest) || pixels != std::floor(pixels))
        throw Fault{where + ": the chart's " + key + " is not a whole number of pixels from 1 to " +
                    std::to_string(largest)};
    return static_cast<int>(pixels);
}

Chart chartEntry(const QJsonObject& o, const std::string& where) {
    Chart chart;
    if (text(o.value("type")) != "scatter") throw Fault{where + ": only scatter charts are drawn"};
    chart.anchor = cellOf(o.value("anchor"), where);
    chart.width = chartSide(o, "width", chart.width, kLargestChartWidth, where);
    chart.height = chartSide(o, "height", chart.height, kLargestChartHeight, where);
    chart.title = text(o.value("title"));
    chart.xTitle = text(o.value("xTitle"));
    chart.yTitle = text(o.value("yTitle"));
    chart.yReversed = o.value("yReversed").toBool(false);
    if (o.contains("extent")) {
        chart.extent = rangeOf(o.value("extent"), where + " extent");
        const CellRange& e = *chart.extent;
        if (e.first.row != e.last.row || e.last.column != e.first.column + 1)
            throw Fault{where + ": the chart's extent is two cells side by side, the width and the height"};
    }
    for (const QJsonValue& s : o.value("series").toArray()) {
        const QJsonObject so = s.toObject();
        ChartSeries series;
        series.name = text(so.value("name"));
        series.x = rangeOf(so.value("x"), where + " series");
        series.y = rangeOf(so.value("y"), where + " series");
        series.markersOnly = !so.value("lines").toBool(false);
        chart.series.push_back(series);
    }
    if (chart.series.empty()) throw Fault{where + ": a chart without series"};
    return chart;
}

// The print scale a spreadsheet program takes, in percent.
constexpr int kSmallestScale = 10;
constexpr int kLargestScale = 400;

PageSetup pageOf(const QJsonObject& o, const std::string& where) {
    PageSetup page;
    page.landscape = o.value("landscape").toBool(false);
    page.fitWidth = o.value("fitWidth").toInt(0);
    if (o.contains("scale")) {
        page.scale = o.value("scale").toInt(0);
        if (page.scale < kSmallestScale || page.scale > kLargestScale)
            throw Fault{where + ": the print scale is a percentage from " + std::to_string(kSmallestScale) +
                        " to " + std::to_string(kLargestScale)};
    }
    if (page.scale > 0 && page.fitWidth > 0) throw Fault{where + ": a sheet prints to a scale or to a width"};
    if (o.contains("printArea")) page.printArea = rangeOf(o.value("printArea"), where + " print area");
    for (const QJsonValue& v : o.value("breaks").toArray()) {
        const int row = v.toInt(0);
        if (!v.isDouble() || row < 2 || row > kUsedRows ||
            (!page.breaks.empty() && row - 1 <= page.breaks.back()))
            throw Fault{where + ": page breaks are rows from 2 to " + std::to_string(kUsedRows) +
                        ", in order"};
        page.breaks.push_back(row - 1);
    }
    if (!page.breaks.empty() && page.fitWidth > 0)
        throw Fault{where + ": a sheet fitted to its width keeps no page breaks; give it a scale"};
    return page;
}

SheetTemplate sheetEntry(const QJsonObject& o, const WorkbookTemplate& t) {
    SheetTemplate sheet;
    sheet.name = text(o.value("name"));
    if (sheet.name.empty()) throw Fault{"a sheet without a name"};
    const std::string where = "sheet \"" + sheet.name + "\"";
    readColumns(o.value("columns").toObject(), sheet, where);
    readRows(o.value("rows").toObject(), sheet, where);
    std::set<CellRef> seen;
    for (const QJsonValue& v : o.value("cells").toArray()) {
        TemplateCell c = cellEntry(v.toObject(), t, where);
        if (!seen.insert(c.cell).second) throw Fault{where + ": cell " + cellName(c.cell) + " given twice"};
        sheet.cells.push_back(std::move(c));
    }
    for (const QJsonValue& v : o.value("merged").toArray())
        sheet.merged.push_back({rangeOf(v.isObject() ? v.toObject().value("range") : v, where)});
    for (const QJsonValue& v : o.value("fields").toArray()) {
        const QJsonObject fo = v.toObject();
        Field field{rangeOf(fo.value("range"), where + " field"), text(fo.value("style"))};
        checkStyle(field.style, t, where + " field");
        sheet.fields.push_back(field);
    }
    for (const QJsonValue& v : o.value("unlocked").toArray())
        sheet.unlocked.push_back(rangeOf(v, where));
    for (const QJsonValue& v : o.value("charts").toArray())
        sheet.charts.push_back(chartEntry(v.toObject(), where));
    sheet.page = pageOf(o.value("page").toObject(), where);
    return sheet;
}

// The cells of a sheet's used area: from A1 to the last row and column that anything it names
// reaches.
std::size_t usedCells(const SheetTemplate& sheet) {
    CellRef corner{0, 0};
    const auto reach = [&corner](const CellRef& cell) {
        corner.row = std::max(corner.row, cell.row);
        corner.column = std::max(corner.column, cell.column);
    };
    for (const TemplateCell& c : sheet.cells)
        reach(c.cell);
    for (const MergedRange& m : sheet.merged)
        reach(m.range.last);
    for (const Field& f : sheet.fields)
        reach(f.range.last);
    for (const CellRange& r : sheet.unlocked)
        reach(r.last);
    for (const auto& [column, width] : sheet.columnWidths)
        reach({0, column});
    for (const auto& [row, height] : sheet.rowHeights)
        reach({row, 0});
    for (const Chart& c : sheet.charts) {
        reach(c.anchor);
        for (const ChartSeries& series : c.series) {
            reach(series.x.last);
            reach(series.y.last);
        }
        if (c.extent) reach(c.extent->last);
    }
    if (sheet.page.printArea) reach(sheet.page.printArea->last);
    return static_cast<std::size_t>(corner.row + 1) * static_cast<std::size_t>(corner.column + 1);
}

Error templateError(const std::filesystem::path& source, const std::string& detail) {
    const std::string file = source.string();
    return {ErrorKind::BadTemplate, "Il modello del rapporto non è utilizzabile:\n" + file + "\n" + detail,
            "The report template cannot be used:\n" + file + "\n" + detail};
}

} // namespace

Outcome<WorkbookTemplate> parseTemplate(const std::string& json, const std::filesystem::path& source) {
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return templateError(source, "JSON: " + parseError.errorString().toStdString() + " at offset " +
                                         std::to_string(parseError.offset));
    try {
        const QJsonObject root = document.object();
        WorkbookTemplate t;
        t.source = source;
        const QJsonObject styles = root.value("styles").toObject();
        for (const QString& name : styles.keys())
            t.styles[name.toStdString()] =
                styleOf(styles.value(name).toObject(), "style \"" + name.toStdString() + "\"");
        std::set<std::string> names;
        for (const QJsonValue& v : root.value("sheets").toArray()) {
            SheetTemplate sheet = sheetEntry(v.toObject(), t);
            if (!names.insert(sheet.name).second) throw Fault{"sheet \"" + sheet.name + "\" given twice"};
            t.sheets.push_back(std::move(sheet));
        }
        if (t.sheets.empty()) throw Fault{"no sheets"};
        std::size_t cells = 0;
        for (const SheetTemplate& sheet : t.sheets)
            cells += usedCells(sheet);
        if (cells > kUsedCellsOfATemplate)
            throw Fault{"the sheets together use " + std::to_string(cells) + " cells, more than the " +
                        std::to_string(kUsedCellsOfATemplate) + " a template may use"};
        return t;
    } catch (const Fault& fault) {
        return templateError(source, fault.what);
    }
}

} // namespace tenacor::workbook
