#include "workbook_template.h"

#include "json_object.h"
#include "template_limits.h"

#include <QJsonArray>
#include <QJsonObject>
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
    Message what;
};

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

std::string text(const QJsonValue& value) {
    return value.toString().toStdString();
}

// Everything a template names lies in this area of its sheet, so that a report writes a bounded
// number of cells: a field, a merge or an unlocked range of a whole sheet would be billions of
// cells to write, an export that never ends.
constexpr CellRange kUsedArea{{0, 0}, {kUsedRows - 1, kUsedColumns - 1}};

void checkInUsedArea(const CellRange& range, const std::string& shown, const Message& where) {
    const std::string area = cellName(kUsedArea.first) + ":" + cellName(kUsedArea.last);
    if (!kUsedArea.contains(range.last))
        throw Fault{where + ": " + inQuotes(shown) +
                    Message{" sta oltre l'area che un foglio del rapporto può usare, ",
                            " lies beyond the area a report sheet may use, "} +
                    area};
}

CellRef cellOf(const QJsonValue& value, const Message& where) {
    const auto cell = parseCell(text(value));
    if (!value.isString() || !cell)
        throw Fault{where + ": " + inQuotes(text(value)) + Message{" non è una cella", " is not a cell"}};
    checkInUsedArea({*cell, *cell}, text(value), where);
    return *cell;
}

CellRange rangeOf(const QJsonValue& value, const Message& where) {
    const auto range = parseRange(text(value));
    if (!value.isString() || !range)
        throw Fault{where + ": " + inQuotes(text(value)) +
                    Message{" non è un intervallo di celle", " is not a range of cells"}};
    checkInUsedArea(*range, text(value), where);
    return *range;
}

std::string colourOf(const QJsonValue& value, const Message& where) {
    const std::string c = text(value);
    if (c.size() != 7 || c[0] != '#' || c.find_first_not_of("0123456789ABCDEFabcdef", 1) != std::string::npos)
        throw Fault{where + ": " + inQuotes(c) +
                    Message{" non è un colore #RRGGBB", " is not a colour #RRGGBB"}};
    return c;
}

CellStyle styleOf(const QJsonObject& o, const Message& where) {
    static const std::set<QString> known = {"bold",  "italic", "size", "color",        "fill",  "border",
                                            "align", "valign", "wrap", "numberFormat", "locked"};
    for (const QString& key : o.keys())
        if (!known.contains(key))
            throw Fault{where + Message{": proprietà sconosciuta ", ": unknown property "} +
                        inQuotes(key.toStdString())};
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
        throw Fault{where + Message{": l'allineamento ", ": alignment "} + inQuotes(align) +
                    Message{" non è left, center o right", " is not left, center or right"}};
    s.verticalCenter = text(o.value("valign")) == "center";
    s.wrap = o.value("wrap").toBool(false);
    s.numberFormat = text(o.value("numberFormat"));
    s.locked = o.value("locked").toBool(true);
    return s;
}

// "A": 12 or "B:D": 10 sets the widths of columns.
void readColumns(const QJsonObject& o, SheetTemplate& sheet, const Message& where) {
    for (const QString& key : o.keys()) {
        const std::string k = key.toStdString();
        const std::size_t colon = k.find(':');
        const auto first = parseCell(k.substr(0, colon) + "1");
        const auto last = parseCell((colon == std::string::npos ? k : k.substr(colon + 1)) + "1");
        const double width = o.value(key).toDouble(-1);
        if (!first || !last || last->column < first->column || width < 0)
            throw Fault{where + Message{": la larghezza di colonna ", ": column width "} + inQuotes(k) +
                        Message{" non indica colonne con una larghezza", " is not columns with a width"}};
        checkInUsedArea({*first, *last}, k, where + Message{" larghezza di colonna", " column width"});
        for (int c = first->column; c <= last->column; ++c)
            sheet.columnWidths[c] = width;
    }
}

void readRows(const QJsonObject& o, SheetTemplate& sheet, const Message& where) {
    for (const QString& key : o.keys()) {
        bool isNumber = false;
        const int row = key.toInt(&isNumber);
        const double height = o.value(key).toDouble(-1);
        if (!isNumber || row < 1 || height < 0)
            throw Fault{where + Message{": l'altezza di riga ", ": row height "} +
                        inQuotes(key.toStdString()) +
                        Message{" non indica una riga con un'altezza", " is not a row with a height"}};
        checkInUsedArea({{row - 1, 0}, {row - 1, 0}}, key.toStdString(),
                        where + Message{" altezza di riga", " row height"});
        sheet.rowHeights[row - 1] = height;
    }
}

void checkStyle(const std::string& style, const WorkbookTemplate& t, const Message& where) {
    if (!style.empty() && !t.styles.contains(style))
        throw Fault{where + Message{": nessuno stile ", ": no style "} + inQuotes(style)};
}

TemplateCell cellEntry(const QJsonObject& o, const WorkbookTemplate& t, const Message& where) {
    TemplateCell c;
    c.cell = cellOf(o.value("cell"), where);
    const Message at = where + " " + cellName(c.cell);
    const int kinds = o.contains("text") + o.contains("number") + o.contains("formula");
    if (kinds > 1)
        throw Fault{at + Message{": una cella contiene uno solo fra testo, numero e formula",
                                 ": a cell holds one of text, number or formula"}};
    if (o.contains("text")) {
        c.kind = TemplateCell::Kind::Text;
        c.text = text(o.value("text"));
    } else if (o.contains("number")) {
        if (!o.value("number").isDouble())
            throw Fault{at + Message{": il numero non è un numero", ": the number is not a number"}};
        c.kind = TemplateCell::Kind::Number;
        c.number = o.value("number").toDouble();
    } else if (o.contains("formula")) {
        c.kind = TemplateCell::Kind::Formula;
        c.text = text(o.value("formula"));
        if (c.text.empty() || c.text[0] != '=')
            throw Fault{at + Message{": una formula comincia con \"=\"", ": a formula begins with \"=\""}};
    }
    c.style = text(o.value("style"));
    checkStyle(c.style, t, at);
    return c;
}

// A chart's width or height in whole pixels, from 1 to `largest`; `otherwise` where none is given.
int chartSide(const QJsonObject& o, const char* key, const Message& side, int otherwise, int largest,
              const Message& where) {
    if (!o.contains(key)) return otherwise;
    const QJsonValue v = o.value(key);
    const double pixels = v.toDouble(0);
    if (!v.isDouble() || !(pixels >= 1 && pixels <= largest) || pixels != std::floor(pixels))
        throw Fault{where + ": " + side +
                    Message{" del grafico non è un numero intero di pixel da 1 a ",
                            " is not a whole number of pixels from 1 to "} +
                    std::to_string(largest)};
    return static_cast<int>(pixels);
}

// The cells of a range, as many as the points of a series that reads it.
long pointsOf(const CellRange& r) {
    return static_cast<long>(r.last.row - r.first.row + 1) * (r.last.column - r.first.column + 1);
}

Chart chartEntry(const QJsonObject& o, const Message& where) {
    Chart chart;
    if (text(o.value("type")) != "scatter")
        throw Fault{where +
                    Message{": si disegnano solo grafici a dispersione", ": only scatter charts are drawn"}};
    chart.anchor = cellOf(o.value("anchor"), where);
    chart.width =
        chartSide(o, "width", {"la larghezza", "the chart's width"}, chart.width, kLargestChartWidth, where);
    chart.height =
        chartSide(o, "height", {"l'altezza", "the chart's height"}, chart.height, kLargestChartHeight, where);
    chart.title = text(o.value("title"));
    chart.xTitle = text(o.value("xTitle"));
    chart.yTitle = text(o.value("yTitle"));
    chart.yReversed = o.value("yReversed").toBool(false);
    if (o.contains("extent")) {
        chart.extent = rangeOf(o.value("extent"), where + Message{" estensione", " extent"});
        const CellRange& e = *chart.extent;
        if (e.first.row != e.last.row || e.last.column != e.first.column + 1)
            throw Fault{
                where +
                Message{": l'estensione del grafico è di due celle affiancate, la larghezza e l'altezza",
                        ": the chart's extent is two cells side by side, the width and the height"}};
    }
    for (const QJsonValue& s : o.value("series").toArray()) {
        const QJsonObject so = s.toObject();
        ChartSeries series;
        series.name = text(so.value("name"));
        series.x = rangeOf(so.value("x"), where + Message{" serie", " series"});
        series.y = rangeOf(so.value("y"), where + Message{" serie", " series"});
        series.markersOnly = !so.value("lines").toBool(false);
        series.lineWidth = so.value("lineWidth").toDouble(0);
        if (series.lineWidth < 0 || series.lineWidth > kWidestChartLine)
            throw Fault{where +
                        Message{": lo spessore di una linea è da 0 a ", ": a line's width is from 0 to "} +
                        std::to_string(static_cast<int>(kWidestChartLine)) + " pt"};
        series.dashed = so.value("dashed").toBool(false);
        series.noMarkers = !so.value("markers").toBool(true);
        series.circles = so.value("markers").toString() == "circles";
        series.inLegend = so.value("legend").toBool(true);
        const QString place = so.value("labelPlace").toString("centre");
        if (place != "centre" && place != "left" && place != "right")
            throw Fault{where + Message{": un'etichetta sta a \"centre\", \"left\" o \"right\" del punto",
                                        ": a label stands \"centre\", \"left\" or \"right\" of its point"}};
        series.labelPlace = place == "left"    ? ChartSeries::LabelPlace::Left
                            : place == "right" ? ChartSeries::LabelPlace::Right
                                               : ChartSeries::LabelPlace::Centre;
        if (so.contains("labels")) {
            series.labels = rangeOf(so.value("labels"), where + Message{" etichette", " labels"});
            if (pointsOf(*series.labels) != pointsOf(series.x))
                throw Fault{where + Message{": una serie ha un'etichetta per punto",
                                            ": a series has one label per point"}};
        }
        chart.series.push_back(series);
    }
    if (chart.series.empty())
        throw Fault{where + Message{": un grafico senza serie", ": a chart without series"}};
    return chart;
}

// The print scale a spreadsheet program takes, in percent.
constexpr int kSmallestScale = 10;
constexpr int kLargestScale = 400;

PageSetup pageOf(const QJsonObject& o, const Message& where) {
    PageSetup page;
    page.landscape = o.value("landscape").toBool(false);
    page.fitWidth = o.value("fitWidth").toInt(0);
    if (o.contains("scale")) {
        page.scale = o.value("scale").toInt(0);
        if (page.scale < kSmallestScale || page.scale > kLargestScale)
            throw Fault{where +
                        Message{": la scala di stampa è una percentuale da ",
                                ": the print scale is a percentage from "} +
                        std::to_string(kSmallestScale) + Message{" a ", " to "} +
                        std::to_string(kLargestScale)};
    }
    if (page.scale > 0 && page.fitWidth > 0)
        throw Fault{where + Message{": un foglio si stampa in scala o adattato alla larghezza",
                                    ": a sheet prints to a scale or to a width"}};
    if (o.contains("printArea"))
        page.printArea = rangeOf(o.value("printArea"), where + Message{" area di stampa", " print area"});
    for (const QJsonValue& v : o.value("breaks").toArray()) {
        const int row = v.toInt(0);
        if (!v.isDouble() || row < 2 || row > kUsedRows ||
            (!page.breaks.empty() && row - 1 <= page.breaks.back()))
            throw Fault{where +
                        Message{": le interruzioni di pagina sono righe da 2 a ",
                                ": page breaks are rows from 2 to "} +
                        std::to_string(kUsedRows) + Message{", in ordine", ", in order"}};
        page.breaks.push_back(row - 1);
    }
    if (!page.breaks.empty() && page.fitWidth > 0)
        throw Fault{where + Message{": un foglio adattato alla larghezza non tiene interruzioni di pagina; "
                                    "dargli una scala",
                                    ": a sheet fitted to its width keeps no page breaks; give it a scale"}};
    return page;
}

SheetTemplate sheetEntry(const QJsonObject& o, const WorkbookTemplate& t) {
    SheetTemplate sheet;
    sheet.name = text(o.value("name"));
    if (sheet.name.empty()) throw Fault{{"un foglio senza nome", "a sheet without a name"}};
    const Message where = Message{"foglio ", "sheet "} + inQuotes(sheet.name);
    readColumns(o.value("columns").toObject(), sheet, where);
    readRows(o.value("rows").toObject(), sheet, where);
    std::set<CellRef> seen;
    for (const QJsonValue& v : o.value("cells").toArray()) {
        TemplateCell c = cellEntry(v.toObject(), t, where);
        if (!seen.insert(c.cell).second)
            throw Fault{where + Message{": cella ", ": cell "} + cellName(c.cell) +
                        Message{" data due volte", " given twice"}};
        sheet.cells.push_back(std::move(c));
    }
    for (const QJsonValue& v : o.value("merged").toArray())
        sheet.merged.push_back({rangeOf(v.isObject() ? v.toObject().value("range") : v, where)});
    for (const QJsonValue& v : o.value("fields").toArray()) {
        const QJsonObject fo = v.toObject();
        const Message at = where + Message{" campo", " field"};
        Field field{rangeOf(fo.value("range"), at), text(fo.value("style"))};
        checkStyle(field.style, t, at);
        sheet.fields.push_back(field);
    }
    for (const QJsonValue& v : o.value("unlocked").toArray())
        sheet.unlocked.push_back(rangeOf(v, where));
    for (const QJsonValue& v : o.value("charts").toArray())
        sheet.charts.push_back(chartEntry(v.toObject(), where));
    sheet.page = pageOf(o.value("page").toObject(), where);
    return sheet;
}

Error templateError(const std::filesystem::path& source, const Message& detail) {
    const std::string file = source.string();
    return {ErrorKind::BadTemplate,
            "Il modello del rapporto non è utilizzabile:\n" + file + "\n" + detail.italian,
            "The report template cannot be used:\n" + file + "\n" + detail.english};
}

} // namespace

Outcome<WorkbookTemplate> parseTemplate(const std::string& json, const std::filesystem::path& source) {
    const JsonObjectRead read = readJsonObject(json, {"un modello del rapporto", "a report template"});
    if (read.fault) return templateError(source, *read.fault);
    try {
        const QJsonObject& root = read.object;
        WorkbookTemplate t;
        t.source = source;
        const QJsonObject styles = root.value("styles").toObject();
        for (const QString& name : styles.keys())
            t.styles[name.toStdString()] = styleOf(
                styles.value(name).toObject(), Message{"stile ", "style "} + inQuotes(name.toStdString()));
        for (const QJsonValue& v : root.value("sheets").toArray())
            t.sheets.push_back(sheetEntry(v.toObject(), t));
        if (t.sheets.empty()) throw Fault{{"nessun foglio", "no sheets"}};
        if (auto fault = limitFault(t)) throw Fault{*std::move(fault)};
        return t;
    } catch (const Fault& fault) {
        return templateError(source, fault.what);
    }
}

} // namespace tenacor::workbook
