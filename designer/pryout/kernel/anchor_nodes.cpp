#include "designer/pryout/kernel/anchor_nodes.h"

#include <cmath>
#include <limits>

namespace tenacor::designer::pryout {

namespace {
constexpr LayoutShape layoutShapes[] = {{1, 1, 1}, {2, 2, 1}, {3, 1, 3}, {4, 2, 2}, {6, 2, 3}, {8, 3, 3}};
constexpr int centreNode = 5;
} // namespace

const LayoutShape* layoutShape(int n) {
    for (const auto& shape : layoutShapes)
        if (shape.n == n) return &shape;
    return nullptr;
}

bool usesNode(int n, int k) {
    const LayoutShape* shape = layoutShape(n);
    if (!shape || k < 1 || k > 9) return false;
    const int i = (k - 1) / 3 + 1;
    const int j = (k - 1) % 3 + 1;
    // The ring of eight leaves the centre free.
    return i <= shape->rows && j <= shape->columns && !(n == 8 && k == centreNode);
}

std::vector<int> layoutNodes(int n) {
    std::vector<int> nodes;
    for (int k = 1; k <= 9; ++k)
        if (usesNode(n, k)) nodes.push_back(k);
    return nodes;
}

std::array<double, 4> nodeEdgeDistances(const GroupGeometry& g, int k) {
    const LayoutShape* shape = layoutShape(g.n);
    if (!shape) return {};
    const int i = (k - 1) / 3 + 1;
    const int j = (k - 1) % 3 + 1;
    const std::array<double, 4> reach = {(j - 1) * g.s1, (i - 1) * g.s2, (shape->columns - j) * g.s1,
                                         (shape->rows - i) * g.s2};
    std::array<double, 4> d{};
    // The entered distance says whether the edge exists, not the sum.
    for (int e = 0; e < 4; ++e)
        d[e] = g.c[e] == 0 ? 0 : g.c[e] + reach[e];
    return d;
}

double c_k(const GroupGeometry& g, int k, double c_cr_N) {
    double smallest = std::numeric_limits<double>::infinity();
    for (double d : nodeEdgeDistances(g, k))
        if (d != 0 && d < smallest) smallest = d;
    return std::isinf(smallest) ? std::abs(c_cr_N) : smallest;
}

} // namespace tenacor::designer::pryout
