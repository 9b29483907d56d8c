// A chart that shows a plane at one scale, as a drawing shows it: the axes run over the plane's
// width and height, and the plot area inside the axes has the plane's proportions, as large as
// the chart leaves room for between its title above and its legend below, in a chart of a size
// of its own. The spreadsheet writer lays plot areas out by itself and sizes a chart by the cells
// it spans, so both are set in the parts of the saved file.
#pragma once

#include <optional>
#include <string>

namespace tenacor::workbook {

// The plot area inside the axes, as fractions of the chart's width and height from its top left
// corner.
struct PlotArea {
    double x = 0, y = 0, w = 0, h = 0;
};

// The plot area for a plane of `width` x `height` (any unit, both positive) in a chart of
// `chartWidth` x `chartHeight` pixels: one scale in both directions, centred in the room left.
PlotArea planePlotArea(double width, double height, int chartWidth, int chartHeight);

// The chart part (xl/charts/chartN.xml) with its plot area set to `area`; nothing when the part
// has no plot area laid out by the writer.
std::optional<std::string> withPlotArea(const std::string& chartPart, const PlotArea& area);

// The chart part with straight lines between the points of every series and a gap at a blank point:
// the writer leaves both to the reading program, and a spreadsheet program that is not the
// writer's model draws curves through blanks taken as zeros. Nothing when the part has no series
// or no end of its chart.
std::optional<std::string> withStraightGaps(const std::string& chartPart);

// The chart part with each data label showing its text alone: the writer leaves out the parts a
// label does not show (the legend key, the series' and the category's names), and a spreadsheet
// program that is not the writer's model shows them, or keeps room for them beside the text.
std::string withPlainLabels(const std::string& chartPart);

// The drawing part of a sheet (xl/drawings/drawingN.xml) with its anchor number `anchor` (from 0)
// holding its chart at `width` x `height` pixels from its top left cell, whatever the sizes of
// the cells it covers: programs that size columns and rows by their own fonts would otherwise
// stretch a chart that spans its cells, and the plane with it. Nothing when there is no such
// anchor.
std::optional<std::string> withFixedSize(const std::string& drawingPart, std::size_t anchor, int width,
                                         int height);

} // namespace tenacor::workbook
