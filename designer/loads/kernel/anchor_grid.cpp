/*
 * Holds the geometry of the supported anchor groups in one table and derives the rest from it. An
 * anchor count selects a row, which gives the grid, the numbering of the loads window and the
 * steel point of each node; coordinates follow from the spacings. An unsupported count yields an
 * empty grid and zeros, so loops over its anchors do nothing.
 */
#include "designer/loads/kernel/anchor_grid.h"

#include <algorithm>

namespace tenacor::designer::loads {

namespace {

struct Layout {
    int n;
    Grid g;
    std::array<int, 8> loadsWindow;
    std::array<int, 9> plainPoints; // steel point of each node, plain orientation
};

constexpr Layout layouts[] = {
    {1, {1, 1}, {1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, {1, 2}, {1, 2, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0, 0, 0}},
    {3, {3, 1}, {1, 4, 7, 0, 0, 0, 0, 0}, {3, 0, 0, 2, 0, 0, 1, 0, 0}},
    {4, {2, 2}, {1, 2, 4, 5, 0, 0, 0, 0}, {3, 4, 0, 1, 2, 0, 0, 0, 0}},
    {6, {3, 2}, {1, 2, 4, 5, 7, 8, 0, 0}, {5, 6, 0, 3, 4, 0, 1, 2, 0}},
    {8, {3, 3}, {1, 2, 3, 4, 6, 7, 8, 9}, {6, 7, 8, 4, 0, 5, 1, 2, 3}},
};

const Layout* layout(int n) {
    for (const Layout& l : layouts)
        if (l.n == n) return &l;
    return nullptr;
}

} // namespace

Grid grid(int n) {
    const Layout* l = layout(n);
    return l ? l->g : Grid{};
}

bool holdsAnchor(int n, int i, int j) {
    const Grid g = grid(n);
    if (i < 1 || j < 1 || i > g.rows || j > g.cols) return false;
    // Eight anchors fill a three by three grid except node (2, 2).
    return !(n == 8 && i == 2 && j == 2);
}

GroupFrame groupFrame(int n, double s1, double s2) {
    GroupFrame f;
    f.n = n;
    f.g = grid(n);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // All nine nodes get coordinates, used or not. Row 3 lies at y = 0, so a single row
            // lies at y = 2 s2 and its centre must be there too.
            f.x[nodeIndex(i, j)] = (j - 1) * s1;
            f.y[nodeIndex(i, j)] = (3 - i) * s2;
        }
    // The extents start from x = 0 and from the y of node (1, 1).
    f.yMin = f.yMax = f.y[nodeIndex(1, 1)];
    for (int j = 1; j <= f.g.cols; ++j)
        for (int i = 1; i <= f.g.rows; ++i) {
            const int k = nodeIndex(i, j);
            f.xMin = std::min(f.xMin, f.x[k]);
            f.xMax = std::max(f.xMax, f.x[k]);
            f.yMin = std::min(f.yMin, f.y[k]);
            f.yMax = std::max(f.yMax, f.y[k]);
        }
    f.xG = (f.xMax - f.xMin) / 2;
    f.yG = f.y[nodeIndex(1, 1)] - (f.yMax - f.yMin) / 2;
    return f;
}

std::array<int, 8> loadsWindowAnchors(int n) {
    const Layout* l = layout(n);
    return l ? l->loadsWindow : std::array<int, 8>{};
}

std::array<int, 9> steelPointOfNode(int n, bool groupA) {
    const Layout* l = layout(n);
    if (!l) return {};
    if (!groupA) return l->plainPoints;
    std::array<int, 9> mirrored{};
    for (int i = 1; i <= l->g.rows; ++i)
        for (int j = 1; j <= l->g.cols; ++j)
            mirrored[nodeIndex(i, j)] = l->plainPoints[nodeIndex(l->g.rows + 1 - i, l->g.cols + 1 - j)];
    return mirrored;
}

} // namespace tenacor::designer::loads
