#include "chart_plane.h"

#include <algorithm>
#include <charconv>

namespace tenacor::workbook {

namespace {

// The room of the plot area, as fractions of the chart: the title takes the top tenth, the legend
// the bottom tenth, and a narrow margin stays at either side.
constexpr double kLeft = 0.04, kRight = 0.96, kTop = 0.10, kBottom = 0.90;

// Six decimals with a point, whatever the process locale.
std::string fraction(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, written.ptr);
}

} // namespace

PlotArea planePlotArea(double width, double height, int chartWidth, int chartHeight) {
    const double roomWidth = (kRight - kLeft) * chartWidth;   // pixels
    const double roomHeight = (kBottom - kTop) * chartHeight; // pixels
    const double pixelsPerUnit = std::min(roomWidth / width, roomHeight / height);
    PlotArea area;
    area.w = pixelsPerUnit * width / chartWidth;
    area.h = pixelsPerUnit * height / chartHeight;
    area.x = kLeft + ((kRight - kLeft) - area.w) / 2;
    area.y = kTop + ((kBottom - kTop) - area.h) / 2;
    return area;
}

std::optional<std::string> withPlotArea(const std::string& chartPart, const PlotArea& area) {
    static const std::string automatic = "<c:plotArea><c:layout/>";
    const std::size_t at = chartPart.find(automatic);
    if (at == std::string::npos) return std::nullopt;
    // The inner plot area, without the axes' labels, placed by its edges.
    const std::string manual = "<c:plotArea><c:layout><c:manualLayout><c:layoutTarget val=\"inner\"/>"
                               "<c:xMode val=\"edge\"/><c:yMode val=\"edge\"/><c:x val=\"" +
                               fraction(area.x) + "\"/><c:y val=\"" + fraction(area.y) + "\"/><c:w val=\"" +
                               fraction(area.w) + "\"/><c:h val=\"" + fraction(area.h) +
                               "\"/></c:manualLayout></c:layout>";
    std::string part = chartPart;
    part.replace(at, automatic.size(), manual);
    return part;
}

std::optional<std::string> withStraightGaps(const std::string& chartPart) {
    static const std::string seriesEnd = "</c:yVal></c:ser>";
    static const std::string shownOnly = "<c:plotVisOnly val=\"1\"/>";
    std::string part = chartPart;
    if (part.find(seriesEnd) == std::string::npos) return std::nullopt;
    for (std::size_t at = part.find(seriesEnd); at != std::string::npos; at = part.find(seriesEnd, at)) {
        part.insert(at + 9, "<c:smooth val=\"0\"/>");
        at += seriesEnd.size();
    }
    const std::size_t shown = part.find(shownOnly);
    if (shown == std::string::npos) return std::nullopt;
    part.insert(shown + shownOnly.size(), "<c:dispBlanksAs val=\"gap\"/>");
    return part;
}

std::string withPlainLabels(const std::string& chartPart) {
    static const std::string shown = "<c:showVal val=\"1\"/>";
    static const std::string plain =
        "<c:showLegendKey val=\"0\"/><c:showVal val=\"1\"/><c:showCatName val=\"0\"/>"
        "<c:showSerName val=\"0\"/><c:showPercent val=\"0\"/><c:showBubbleSize val=\"0\"/>";
    std::string part = chartPart;
    for (std::size_t at = part.find(shown); at != std::string::npos; at = part.find(shown, at)) {
        part.replace(at, shown.size(), plain);
        at += plain.size();
    }
    return part;
}

std::optional<std::string> withFixedSize(const std::string& drawingPart, std::size_t anchor, int width,
                                         int height) {
    static const std::string open = "<xdr:twoCellAnchor";
    static const std::string close = "</xdr:twoCellAnchor>";
    std::size_t at = drawingPart.find(open);
    for (std::size_t i = 0; i < anchor && at != std::string::npos; ++i)
        at = drawingPart.find(open, at + open.size());
    if (at == std::string::npos) return std::nullopt;
    const std::size_t end = drawingPart.find(close, at);
    const std::size_t to = drawingPart.find("<xdr:to>", at);
    const std::size_t toEnd = drawingPart.find("</xdr:to>", at);
    const std::size_t openEnd = drawingPart.find('>', at);
    if (end == std::string::npos || to == std::string::npos || toEnd == std::string::npos || toEnd > end)
        return std::nullopt;
    constexpr long kEmuPerPixel = 9525;
    const std::string size = "<xdr:ext cx=\"" + std::to_string(width * kEmuPerPixel) + "\" cy=\"" +
                             std::to_string(height * kEmuPerPixel) + "\"/>";
    // One cell holds the chart's corner, the size is the chart's own.
    return drawingPart.substr(0, at) + "<xdr:oneCellAnchor>" +
           drawingPart.substr(openEnd + 1, to - openEnd - 1) + size +
           drawingPart.substr(toEnd + 9, end - toEnd - 9) + "</xdr:oneCellAnchor>" +
           drawingPart.substr(end + close.size());
}

} // namespace tenacor::workbook
