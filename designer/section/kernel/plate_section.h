// The base plate as the section solver sees it: a rectangle with the plate's sides and one steel
// point per anchor, at the anchor's place, with the stressed cross-section of the rod. The anchors
// stand on the nodes of a three by three grid centred on the plate; the steel points follow the
// bottom row first, left to right, then the rows above, and the stresses come back in that order.
#pragma once

#include "designer/section/kernel/solver_input_file.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tenacor::designer::section {

// A node of the anchor grid: row 1 is the top row (largest Y), column 1 the left one.
struct GridNode {
    int row;
    int column;
};

// One layout: where the grid starts, in spacings off the plate's centre, and its nodes in
// steel-point order. X0 = (bfix - columnsX0 s1) / 2, Y0 = (hfix - rowsY0 s2) / 2.
struct AnchorLayout {
    int n;
    int columnsX0; // 0, 1 or 2 spacings s1 taken off bfix
    int rowsY0;    // 0, 1 or 2 spacings s2 taken off hfix
    std::span<const GridNode> nodes;
};

// The layout of 1, 2, 3, 4, 6 or 8 anchors; nothing for another count.
std::optional<AnchorLayout> layoutOf(int n);

// The steel points of a group on a plate bfix x hfix with spacings s1, s2 (mm), area left 0.
std::vector<AnchorPoint> anchorPoints(const AnchorLayout& layout, double bfix, double hfix, double s1,
                                      double s2);

// The stressed cross-section of a rod by the text of its diameter ("16": 157 mm²).
std::optional<double> stressedArea(std::string_view diameter);

// A number as a cell or a box of the section windows holds it: the shortest decimal text, with a
// point whatever the regional format ("77.5", "0"), so that reading it back gives the same value.
std::string numberText(double value);

} // namespace tenacor::designer::section
