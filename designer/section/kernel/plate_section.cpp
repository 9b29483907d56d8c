/*
 * Places a group of one to eight anchors on the plate and looks up rod areas by diameter text. The
 * layout from layoutOf feeds anchorPoints, which walks its nodes in table order. The tables are
 * constants, so the span inside a returned layout stays valid.
 */
#include "designer/section/kernel/plate_section.h"

#include <charconv>
#include <cmath>

namespace tenacor::designer::section {

namespace {

constexpr GridNode nodes1[] = {{3, 1}};
constexpr GridNode nodes2[] = {{3, 1}, {3, 2}};
constexpr GridNode nodes3[] = {{3, 1}, {2, 1}, {1, 1}};
constexpr GridNode nodes4[] = {{3, 1}, {3, 2}, {2, 1}, {2, 2}};
constexpr GridNode nodes6[] = {{3, 1}, {3, 2}, {2, 1}, {2, 2}, {1, 1}, {1, 2}};
// The border of the full grid: the centre node carries no anchor.
constexpr GridNode nodes8[] = {{3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 3}, {1, 1}, {1, 2}, {1, 3}};

// The two middle numbers must equal the spacings the nodes span across and up, or the group would
// sit off centre.
constexpr AnchorLayout layouts[] = {
    {1, 0, 0, nodes1}, {2, 1, 0, nodes2}, {3, 0, 2, nodes3},
    {4, 1, 1, nodes4}, {6, 1, 2, nodes6}, {8, 2, 2, nodes8},
};

struct ThreadedArea {
    const char* diameter; // mm, as the diameter list shows it
    double area;          // mm²
};

// Stressed cross-sections of the threaded rods, mm².
constexpr ThreadedArea areas[] = {
    {"8", 38},   {"10", 59},  {"12", 84},  {"14", 115}, {"16", 157}, {"18", 192},
    {"20", 245}, {"22", 303}, {"24", 353}, {"27", 460}, {"30", 561},
};

} // namespace

std::optional<AnchorLayout> layoutOf(int n) {
    for (const AnchorLayout& layout : layouts)
        if (layout.n == n) return layout;
    return std::nullopt;
}

std::vector<AnchorPoint> anchorPoints(const AnchorLayout& layout, double bfix, double hfix, double s1,
                                      double s2) {
    // Four anchors with bfix = 300 and s1 = 100 give X0 = 100, so the columns stand at 100 and
    // 200.
    const double X0 = layout.columnsX0 == 0 ? bfix / 2 : (bfix - layout.columnsX0 * s1) / 2;
    const double Y0 = layout.rowsY0 == 0 ? hfix / 2 : (hfix - layout.rowsY0 * s2) / 2;
    std::vector<AnchorPoint> points;
    // Row 3 lies at Y0 and row 1 two spacings above it.
    for (const GridNode& node : layout.nodes)
        points.push_back({X0 + (node.column - 1) * s1, Y0 + (3 - node.row) * s2, 0.0f});
    return points;
}

std::optional<double> stressedArea(std::string_view diameter) {
    for (const ThreadedArea& entry : areas)
        if (diameter == entry.diameter) return entry.area;
    return std::nullopt;
}

std::string numberText(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    // Fixed notation of a double takes under 330 characters, so the conversion cannot run out of
    // room.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

} // namespace tenacor::designer::section
