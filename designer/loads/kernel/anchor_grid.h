// The grid of a group of threaded rods: at most three rows by three columns, row 1 the row with the
// largest y (the c2 side), column 1 on the c1 side. Node (i, j) is anchor m = 3 (i - 1) + j; arrays
// of nine values are indexed by m - 1.
#pragma once

#include <array>

namespace tenacor::designer::loads {

using NodeValues = std::array<double, 9>;

struct Grid {
    int rows = 0;
    int cols = 0;
};

// Rows and columns of 1, 2, 3, 4, 6 or 8 anchors; none for another count.
Grid grid(int n);

// Index of node (i, j) in the arrays of nine values.
constexpr int nodeIndex(int i, int j) {
    return 3 * (i - 1) + (j - 1);
}

// Whether node (i, j) holds an anchor of a group of n: inside the grid, and not the empty centre
// of eight anchors.
bool holdsAnchor(int n, int i, int j);

// The nodes in the group's frame: x = (j - 1) s1, y = (3 - i) s2 [mm], with the extents of the used
// nodes and the centre of the group x_G, y_G.
struct GroupFrame {
    int n = 0;
    Grid g;
    NodeValues x{};
    NodeValues y{};
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double xG = 0, yG = 0;
};
GroupFrame groupFrame(int n, double s1, double s2);

// Visits the anchors of the group as visit(i, j, k), k the node's index: columns outer, rows inner.
template <class F>
void forEachAnchor(const GroupFrame& f, F&& visit) {
    for (int j = 1; j <= f.g.cols; ++j)
        for (int i = 1; i <= f.g.rows; ++i)
            if (holdsAnchor(f.n, i, j)) visit(i, j, nodeIndex(i, j));
}

// The loads window numbers the anchors row by row from row 1, each row by increasing x, skipping
// the empty centre: the anchor number m of each of its eight boxes, 0 where the group has no anchor.
std::array<int, 8> loadsWindowAnchors(int n);

// The steel point (1-based, bottom row of the group first, left to right, then the rows above) whose
// stress belongs to each node, 0 for a node without one. With a load given to the solver mirrored
// through the centre of the group (group A), each node takes the point at the mirrored place.
std::array<int, 9> steelPointOfNode(int n, bool groupA);

} // namespace tenacor::designer::loads
