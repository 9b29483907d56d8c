#include "designer/pryout/kernel/anchor_areas.h"

namespace tenacor::designer::pryout {

namespace {
// Width of column (or depth of row) `index` of `count`: the outer ones reach the effective edge
// distance on their outer side, every side towards a neighbour reaches half the spacing.
double stripWidth(int index, int count, double nearEdge, double farEdge, double halfSpacing) {
    return (index == 1 ? nearEdge : halfSpacing) + (index == count ? farEdge : halfSpacing);
}
} // namespace

loads::NodeValues anchorAreas(const GroupGeometry& g, const areas::Characteristic& cr) {
    loads::NodeValues A{};
    const LayoutShape* shape = layoutShape(g.n);
    if (!shape) return A;
    const areas::Effective e = areas::effectiveDistances(g.c, g.s1, g.s2, cr);
    const double h1 = e.s1 / 2, h2 = e.s2 / 2;
    for (int k : layoutNodes(g.n)) {
        const int i = (k - 1) / 3 + 1;
        const int j = (k - 1) % 3 + 1;
        const double width = stripWidth(j, shape->columns, e.c[0], e.c[2], h1);
        const double depth = stripWidth(i, shape->rows, e.c[1], e.c[3], h2);
        A[k - 1] = width * depth;
    }
    return A;
}

} // namespace tenacor::designer::pryout
