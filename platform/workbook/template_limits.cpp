#include "template_limits.h"

#include <QString>
#include <algorithm>
#include <set>

namespace tenacor::workbook {

std::size_t characterCount(std::string_view text) {
    // Every byte that does not continue a character begins one.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

namespace {

std::string number(std::size_t n) {
    return std::to_string(n);
}

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

std::string rangeName(const CellRange& range) {
    return range.first == range.last ? cellName(range.first)
                                     : cellName(range.first) + ":" + cellName(range.last);
}

std::size_t cellsOf(const CellRange& range) {
    return static_cast<std::size_t>(range.last.row - range.first.row + 1) *
           static_cast<std::size_t>(range.last.column - range.first.column + 1);
}

Message onSheet(const SheetTemplate& sheet) {
    return Message{"foglio ", "sheet "} + inQuotes(sheet.name) + ": ";
}

// The corner of a sheet's used area: the last row and column that anything it names reaches.
CellRef usedCorner(const SheetTemplate& sheet) {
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
            if (series.labels) reach(series.labels->last);
        }
        if (c.extent) reach(c.extent->last);
    }
    if (sheet.page.printArea) reach(sheet.page.printArea->last);
    return corner;
}

std::size_t usedCells(const SheetTemplate& sheet) {
    const CellRef corner = usedCorner(sheet);
    return static_cast<std::size_t>(corner.row + 1) * static_cast<std::size_t>(corner.column + 1);
}

// The names a spreadsheet program takes for a sheet: at most 31 characters, none of []:*?/\, no
// apostrophe at either end, not its own "History", and each told apart from the others regardless
// of capitals.
std::optional<Message> nameFault(const SheetTemplate& sheet, std::set<QString>& folded) {
    const std::string name = inQuotes(sheet.name);
    if (characterCount(sheet.name) > kLongestSheetName)
        return Message{"il nome del foglio " + name + " supera i " + number(kLongestSheetName) +
                           " caratteri che un foglio elettronico accetta",
                       "the sheet name " + name + " is longer than the " + number(kLongestSheetName) +
                           " characters a spreadsheet takes"};
    const std::string refused = "[]:*?/\\";
    if (const auto at = sheet.name.find_first_of(refused); at != std::string::npos)
        return Message{"il nome del foglio " + name + " contiene " + inQuotes(sheet.name.substr(at, 1)) +
                           ", che un foglio elettronico non accetta nel nome di un foglio ([ ] : * ? / \\)",
                       "the sheet name " + name + " holds " + inQuotes(sheet.name.substr(at, 1)) +
                           ", which a spreadsheet does not take in a sheet name ([ ] : * ? / \\)"};
    if (sheet.name.front() == '\'' || sheet.name.back() == '\'')
        return Message{"il nome del foglio " + name + " comincia o finisce con un apostrofo",
                       "the sheet name " + name + " begins or ends with an apostrophe"};
    const QString key = QString::fromStdString(sheet.name).toCaseFolded();
    if (key == QStringLiteral("history"))
        return Message{"il nome del foglio " + name + " è riservato dai fogli elettronici",
                       "the sheet name " + name + " is reserved by spreadsheet programs"};
    if (!folded.insert(key).second)
        return Message{"foglio " + name +
                           " dato due volte (i nomi dei fogli non si distinguono per le maiuscole)",
                       "sheet " + name + " given twice (sheet names are told apart regardless of capitals)"};
    return std::nullopt;
}

// A kind of range entries and the cells they cover together, a cell counted once for each entry.
struct Coverage {
    Message kind;
    std::size_t cells = 0;
};

std::optional<Message> coverageFault(const WorkbookTemplate& layout) {
    Coverage fields{{"i campi", "the fields"}};
    Coverage merged{{"gli intervalli uniti", "the merged ranges"}};
    Coverage unlocked{{"gli intervalli sbloccati", "the unlocked ranges"}};
    Coverage series{{"le serie dei grafici", "the chart series"}};
    for (const SheetTemplate& sheet : layout.sheets) {
        for (const Chart& c : sheet.charts)
            for (const ChartSeries& s : c.series)
                series.cells += cellsOf(s.x) + cellsOf(s.y) + (s.labels ? cellsOf(*s.labels) : 0);
        for (const Field& f : sheet.fields)
            fields.cells += cellsOf(f.range);
        for (const MergedRange& m : sheet.merged)
            merged.cells += cellsOf(m.range);
        for (const CellRange& r : sheet.unlocked)
            unlocked.cells += cellsOf(r);
    }
    for (const Coverage& c : {fields, merged, unlocked, series})
        if (c.cells > kRangeCellsOfATemplate)
            return c.kind +
                   Message{" coprono " + number(c.cells) +
                               " celle, contate una volta per ogni intervallo che le copre, più delle " +
                               number(kRangeCellsOfATemplate) + " che un modello può avere",
                           " cover " + number(c.cells) +
                               " cells, counted once for each range that covers them, more than the " +
                               number(kRangeCellsOfATemplate) + " a template may have"};
    return std::nullopt;
}

// Merged ranges of two cells or more, none over another, with no cell or field under a merged range
// but at its first cell: the file shows only that cell of it, so anything else there would be lost.
// The ranges cover a bounded number of cells, so they are looked at cell by cell.
std::optional<Message> mergeFault(const SheetTemplate& sheet) {
    if (sheet.merged.empty()) return std::nullopt;
    const CellRef corner = usedCorner(sheet);
    const auto width = static_cast<std::size_t>(corner.column + 1);
    // For each cell of the used area, the merged range it lies in: its index and one, or 0.
    std::vector<std::size_t> mergedAt(width * static_cast<std::size_t>(corner.row + 1), 0);
    const auto at = [&](const CellRef& c) -> std::size_t& {
        return mergedAt[static_cast<std::size_t>(c.row) * width + static_cast<std::size_t>(c.column)];
    };
    for (std::size_t i = 0; i < sheet.merged.size(); ++i) {
        const CellRange& range = sheet.merged[i].range;
        const std::string shown = inQuotes(rangeName(range));
        if (range.first == range.last)
            return onSheet(sheet) +
                   Message{"l'intervallo unito " + shown +
                               " è una sola cella; un intervallo unito unisce due o più celle",
                           "the merged range " + shown +
                               " is one cell; a merged range joins two cells or more"};
        for (int r = range.first.row; r <= range.last.row; ++r)
            for (int c = range.first.column; c <= range.last.column; ++c) {
                std::size_t& owner = at({r, c});
                if (owner != 0) {
                    const std::string other = inQuotes(rangeName(sheet.merged[owner - 1].range));
                    return onSheet(sheet) +
                           Message{"gli intervalli uniti " + other + " e " + shown + " si sovrappongono",
                                   "the merged ranges " + other + " and " + shown + " overlap"};
                }
                owner = i + 1;
            }
    }
    // The merged range that hides `cell`, if any.
    const auto hiding = [&](const CellRef& cell) -> const CellRange* {
        const std::size_t owner = at(cell);
        if (owner == 0 || sheet.merged[owner - 1].range.first == cell) return nullptr;
        return &sheet.merged[owner - 1].range;
    };
    const auto under = [](const CellRange& range) {
        return Message{" sotto l'intervallo unito ", " under the merged range "} +
               inQuotes(rangeName(range)) +
               Message{", che mostra solo la sua prima cella ", ", which shows only its first cell "} +
               cellName(range.first);
    };
    for (const TemplateCell& c : sheet.cells)
        if (const CellRange* range = hiding(c.cell))
            return onSheet(sheet) +
                   Message{"la cella " + cellName(c.cell) + " sta", "cell " + cellName(c.cell) + " lies"} +
                   under(*range);
    for (const Field& f : sheet.fields)
        for (int r = f.range.first.row; r <= f.range.last.row; ++r)
            for (int c = f.range.first.column; c <= f.range.last.column; ++c)
                if (const CellRange* range = hiding({r, c})) {
                    const std::string field = inQuotes(rangeName(f.range)), cell = cellName({r, c});
                    return onSheet(sheet) +
                           Message{"il campo " + field + " comprende la cella " + cell,
                                   "the field " + field + " takes in cell " + cell} +
                           under(*range);
                }
    return std::nullopt;
}

std::optional<Message> textFault(const SheetTemplate& sheet) {
    for (const TemplateCell& c : sheet.cells) {
        if (c.kind != TemplateCell::Kind::Text) continue;
        const std::size_t characters = characterCount(c.text);
        if (characters > kLongestCellText)
            return onSheet(sheet) +
                   Message{"il testo della cella " + cellName(c.cell) + " ha " + number(characters) +
                               " caratteri, più dei " + number(kLongestCellText) + " che una cella contiene",
                           "the text of cell " + cellName(c.cell) + " has " + number(characters) +
                               " characters, more than the " + number(kLongestCellText) + " a cell holds"};
    }
    return std::nullopt;
}

// Sheets, charts and series within their counts.
std::optional<Message> countFault(const WorkbookTemplate& layout) {
    std::size_t charts = 0, series = 0;
    for (const SheetTemplate& sheet : layout.sheets) {
        charts += sheet.charts.size();
        for (const Chart& c : sheet.charts)
            series += c.series.size();
    }
    const struct {
        std::size_t count, most;
        Message what;
        const char* moreThan; // Italian, by the noun's gender
    } counts[] = {
        {layout.sheets.size(), kSheetsOfATemplate, {"fogli", "sheets"}, "più dei"},
        {charts, kChartsOfATemplate, {"grafici", "charts"}, "più dei"},
        {series, kSeriesOfATemplate, {"serie di grafici", "chart series"}, "più delle"},
    };
    for (const auto& c : counts)
        if (c.count > c.most)
            return Message{"il modello ha " + number(c.count) + " ",
                           "the template has " + number(c.count) + " "} +
                   c.what +
                   Message{", " + std::string(c.moreThan) + " " + number(c.most) +
                               " che un modello può avere",
                           ", more than the " + number(c.most) + " a template may have"};
    return std::nullopt;
}

} // namespace

std::optional<Message> limitFault(const WorkbookTemplate& layout) {
    if (auto fault = countFault(layout)) return fault;
    std::set<QString> names;
    std::size_t cells = 0;
    for (const SheetTemplate& sheet : layout.sheets) {
        if (auto fault = nameFault(sheet, names)) return fault;
        cells += usedCells(sheet);
    }
    if (cells > kUsedCellsOfATemplate)
        return Message{"i fogli usano insieme " + number(cells) + " celle, più delle " +
                           number(kUsedCellsOfATemplate) + " che un modello può usare",
                       "the sheets together use " + number(cells) + " cells, more than the " +
                           number(kUsedCellsOfATemplate) + " a template may use"};
    if (auto fault = coverageFault(layout)) return fault;
    for (const SheetTemplate& sheet : layout.sheets) {
        if (auto fault = mergeFault(sheet)) return fault;
        if (auto fault = textFault(sheet)) return fault;
    }
    return std::nullopt;
}

} // namespace tenacor::workbook
