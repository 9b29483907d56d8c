// A report template: the layout of a workbook as a data file of ours (JSON), one per report and
// language. It holds every sheet's name, fixed texts, column widths, row heights, number formats,
// merged cells, locked and unlocked cells, the formulas it keeps, its charts, and the fields: the
// cells that a report may write. Nothing else of a sheet can be written.
#pragma once

#include "cell_ref.h"
#include "workbook_error.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::workbook {

enum class HorizontalAlign { General, Left, Center, Right };

struct CellStyle {
    bool bold = false;
    bool italic = false;
    double fontSize = 0;   // points; 0 keeps the workbook's default
    std::string fontColor; // "#RRGGBB", empty for the default
    std::string fillColor; // "#RRGGBB", empty for none
    bool border = false;   // a thin box round the cell
    HorizontalAlign align = HorizontalAlign::General;
    bool verticalCenter = false;
    bool wrap = false;
    std::string numberFormat; // "0.00"; empty for the general format
    bool locked = true;       // as the file format has it, every cell is locked unless said
};

struct TemplateCell {
    enum class Kind { Blank, Text, Number, Formula };
    CellRef cell;
    Kind kind = Kind::Blank;
    std::string text; // the text, or the formula with its leading "="
    double number = 0;
    std::string style; // a name of the template's styles; empty for the default
};

struct Field {
    CellRange range;
    std::string style; // style of the written value where the cell has none of its own
};

struct ChartSeries {
    std::string name;
    CellRange x;
    CellRange y;
    bool markersOnly = true;
    // A series drawn as lines: their width in points (0: the program's own) and whether dashed.
    // A blank point ends a line, so that one series draws several apart.
    double lineWidth = 0;
    bool dashed = false;
    bool noMarkers = false;
    bool circles = false; // round markers, as the plan draws the anchors
    bool inLegend = true;
    // Cells holding a text for each point, written centred on it; a point whose cell is empty has
    // none. The series' x and y give the texts their places.
    std::optional<CellRange> labels;
    enum class LabelPlace { Centre, Left, Right } labelPlace = LabelPlace::Centre; // of its point
};

struct Chart {
    CellRef anchor;   // top left corner of the chart
    int width = 480;  // pixels
    int height = 360; // pixels
    std::string title;
    std::string xTitle;
    std::string yTitle;
    bool yReversed = false; // screen coordinates grow downwards
    // Two cells of the chart's sheet holding the width and the height of the plane whose points
    // the series are (a drawing's picture): the axes then run from 0 to them and the plot keeps
    // the plane's proportions, one scale in both directions.
    std::optional<CellRange> extent;
    std::vector<ChartSeries> series;
};

// How a sheet prints: on A4, upright or across, scaled to a number of pages wide or by a percentage
// (neither keeps 100%), within a print area when one is given, with a new page at each of
// `breaks` (a spreadsheet program drops these when it fits the sheet to pages, so they go with a
// percentage).
struct PageSetup {
    bool landscape = false;
    int fitWidth = 0;
    int scale = 0; // percent
    std::optional<CellRange> printArea;
    std::vector<int> breaks; // rows, from 0, that begin a page
};

struct MergedRange {
    CellRange range;
};

struct SheetTemplate {
    std::string name;
    std::map<int, double> columnWidths; // characters, by column
    std::map<int, double> rowHeights;   // points, by row
    std::vector<TemplateCell> cells;
    std::vector<MergedRange> merged;
    std::vector<Field> fields;
    std::vector<CellRange> unlocked; // cells the user may still edit while the sheet is protected
    std::vector<Chart> charts;
    PageSetup page;

    const TemplateCell* cellAt(const CellRef& cell) const;
    const Field* fieldAt(const CellRef& cell) const;
    bool isUnlocked(const CellRef& cell) const;
};

struct WorkbookTemplate {
    std::filesystem::path source; // the file it was read from; never written
    std::map<std::string, CellStyle> styles;
    std::vector<SheetTemplate> sheets;

    const SheetTemplate* sheet(std::string_view name) const;
};

// The area of a sheet that a template may use, A1:CV1000: its cells, ranges, widths and heights
// all lie in it. The used areas of all its sheets (from A1 to the last row and column each names)
// hold at most kUsedCellsOfATemplate cells together, so that any report is written in a fraction
// of a second. A template beyond either is refused.
inline constexpr int kUsedRows = 1000;
inline constexpr int kUsedColumns = 100;
inline constexpr std::size_t kUsedCellsOfATemplate = 100000;

// The fields of a template cover at most kRangeCellsOfATemplate cells, a cell counted once for each
// field that covers it; so do its merged ranges, its unlocked ranges, and the ranges its chart series
// read (the file keeps a copy of their values). A save takes time in proportion to these counts: ten
// thousand copies of a field over the whole area would be a billion cells to write, an export of
// minutes.
inline constexpr std::size_t kRangeCellsOfATemplate = kUsedCellsOfATemplate;

// A template has at most kSheetsOfATemplate sheets and kChartsOfATemplate charts, whose series
// number kSeriesOfATemplate at most together: the spreadsheet file's writer takes a time for each
// that grows faster than their number.
inline constexpr std::size_t kSheetsOfATemplate = 100;
inline constexpr std::size_t kChartsOfATemplate = 100;
inline constexpr std::size_t kSeriesOfATemplate = 1000;

// What a cell of the spreadsheet file holds, in characters, and how long a sheet's name may be.
inline constexpr std::size_t kLongestCellText = 32767;
inline constexpr std::size_t kLongestSheetName = 31;

// The characters of a UTF-8 text, as the spreadsheet file counts them against its limits.
std::size_t characterCount(std::string_view text);

// A chart is at most as large as that area at the default column width (64 pixels) and row height
// (20 pixels), and at least one pixel each way; a larger one would take the spreadsheet file's
// writer seconds to place.
inline constexpr int kLargestChartWidth = kUsedColumns * 64;
inline constexpr int kLargestChartHeight = kUsedRows * 20;
// The widest line a chart series may draw, in points.
inline constexpr double kWidestChartLine = 12;

// Checks the text of a template file: every cell and range must be a cell of a sheet, every style
// named must exist, sheet names must be ones the spreadsheet file takes, once each, charts must read
// ranges of their own sheet and keep to their bounds, merged ranges must stand apart from each other
// and from the cells and fields under them, texts must fit their cells, and the template must keep
// to the bounds above. `source` names the file in the messages. (The report reads the file itself.)
Outcome<WorkbookTemplate> parseTemplate(const std::string& json, const std::filesystem::path& source);

} // namespace tenacor::workbook
