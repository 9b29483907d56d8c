// The anchors of a group on the nodes of the 3 x 3 grid, as pry-out rates them one by one: node
// k = 3 (i - 1) + j stands in row i (along s2, row 1 next to edge 2) and column j (along s1,
// column 1 next to edge 1). Lengths in mm.
#pragma once

#include <array>
#include <vector>

namespace tenacor::designer::pryout {

// The group as entered: edge distances c1 to c4 (0: no edge on that side), spacings, anchors.
struct GroupGeometry {
    int n = 1;
    std::array<double, 4> c{};
    double s1 = 0, s2 = 0;
};

// Columns and rows of a layout of 1, 2, 3, 4, 6 or 8 anchors; none for another number.
struct LayoutShape {
    int n;
    int columns, rows;
};
const LayoutShape* layoutShape(int n);

// Whether node k (1 to 9) carries an anchor of the layout of n anchors.
bool usesNode(int n, int k);

// The nodes of the layout in node order, the order in which ties between anchors are settled.
std::vector<int> layoutNodes(int n);

// Distances d1 to d4 of node k to the four edges [mm], 0 towards a side without an edge.
std::array<double, 4> nodeEdgeDistances(const GroupGeometry& g, int k);

// Governing edge distance c_k of node k [mm]: the smallest distance to an edge that exists, not
// limited to c_cr,N; |c_cr,N| in a member without edges.
double c_k(const GroupGeometry& g, int k, double c_cr_N);

} // namespace tenacor::designer::pryout
