#include "masonry/kernel/load_spreading.h"

#include "masonry/kernel/anchor_groups.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tenacor::masonry::verification {

namespace {

struct Node {
    int anchor; // 1 to 4
    double x;   // mm, direction 1
    double y;   // mm, direction 2
};

int sgn(double v) {
    return (v > 0) - (v < 0);
}

int rowsOf(AnchorCount n) {
    return n == AnchorCount::four ? 2 : 1;
}
int columnsOf(AnchorCount n) {
    return n == AnchorCount::one ? 1 : 2;
}

// Nodes column by column from the left, top row first, the order in which every sum runs.
int nodesOf(AnchorCount n, double s1, double s2, std::array<Node, 4>& nodes) {
    switch (n) {
    case AnchorCount::one: nodes[0] = {1, 0, 0}; return 1;
    case AnchorCount::two:
        nodes[0] = {1, 0, 0};
        nodes[1] = {2, s1, 0};
        return 2;
    case AnchorCount::four:
        nodes[0] = {1, 0, s2};
        nodes[1] = {3, 0, 0};
        nodes[2] = {2, s1, s2};
        nodes[3] = {4, s1, 0};
        return 4;
    }
    throw std::invalid_argument("no such number of anchors");
}

} // namespace

double M1(const Actions& a) {
    return a.MSd1 + a.NSd * a.eN2 / 1000;
}

double M2prime(const Actions& a) {
    return a.NSd * a.eN1 / 1000 - a.MSd2;
}

double Mt(const Actions& a) {
    return a.MSd3 + a.VSd1 * a.eV1 / 1000 - a.VSd2 * a.eV2 / 1000;
}

LoadSpreading spreadLoads(AnchorCount n, double s1, double s2, const MasonryUnit& unit,
                          const Actions& actions) {
    const int rows = rowsOf(n);
    const int columns = columnsOf(n);
    // A couple needs a lever arm: the callers refuse a zero spacing where the layout has one.
    if ((columns == 2 && !(s1 > 0)) || (rows == 2 && !(s2 > 0)))
        throw std::invalid_argument("a spacing of the layout is not above 0");

    std::array<Node, 4> nodes{};
    const int count = nodesOf(n, s1, s2, nodes);
    const double x_G = columns == 2 ? s1 / 2 : 0; // mm
    const double y_G = rows == 2 ? s2 / 2 : 0;    // mm
    const double dX = columns == 2 ? s1 : 0;      // mm, lever arm in direction 1
    const double dY = rows == 2 ? s2 : 0;         // mm, lever arm in direction 2

    const double m1 = M1(actions);
    const double m2 = M2prime(actions);
    const double mt = Mt(actions);

    // Polar moment of the anchors about the centroid, mm². A single anchor has none, and the
    // torsion has no term there: the input window empties the torsion and eccentricity boxes for
    // one anchor, and one rod takes no couple in the plan.
    double I_p = 0;
    for (int i = 0; i < count; ++i)
        I_p += std::pow(nodes[i].x - x_G, 2) + std::pow(nodes[i].y - y_G, 2);
    const double k = count > 1 ? mt / (I_p / 1e6) : 0; // kN/m

    LoadSpreading result;
    std::array<double, 4> N{};
    std::array<double, 4> V{};
    std::array<double, 4> V1{};
    std::array<double, 4> V2{};
    for (int i = 0; i < count; ++i) {
        const Node& node = nodes[i];
        const double dx = node.x - x_G;
        const double dy = node.y - y_G;
        // The couple of M1 needs two rows and that of M2' two columns. One row or one column has
        // no lever arm for it, and the window empties MSd1 and eN2 (one and two anchors) and
        // MSd2 and eN1 (one anchor) for such layouts, so the term is absent, not divided by 0.
        const double shareM1 = rows == 2 ? sgn(dy) * m1 / (columns * dY / 1000) : 0;
        const double shareM2 = columns == 2 ? sgn(dx) * m2 / (rows * dX / 1000) : 0;
        const auto a = static_cast<std::size_t>(node.anchor - 1);
        N[a] = actions.NSd / count + shareM1 + shareM2;
        const double T1 = k * dy / 1000;
        const double T2 = -k * dx / 1000;
        V1[a] = T1 + actions.VSd1 / count;
        V2[a] = T2 + actions.VSd2 / count;
        V[a] = std::hypot(V1[a], V2[a]);
        result.anchors[a] = {true, N[a], V[a]};
    }

    for (int i = 0; i < count; ++i) {
        const auto a = static_cast<std::size_t>(nodes[i].anchor - 1);
        result.Nmax = std::max(result.Nmax, N[a]);
        result.Vmax = std::max(result.Vmax, V[a]);
        result.anyTension = result.anyTension || N[a] > 0;
        result.anyShear = result.anyShear || V[a] > 0;
        if (V1[a] < 0) result.V1kN += V1[a];
        if (V1[a] > 0) result.V1kP += V1[a];
        if (V2[a] > 0) result.V2kP += V2[a];
        if (V2[a] < 0) result.V2kN += V2[a];
        result.V1kAbs += std::fabs(V1[a]);
        if (nodes[i].x == 0) {
            result.V2kc1 += V2[a];
        } else {
            result.V2kc2 += V2[a];
        }
        result.V2kAbs += std::fabs(V2[a]);
    }
    result.NgSd_mattone = groupActingValue(N, n);
    result.VgSd_locale = groupActingValue(V, n);
    result.NgSd_pullout_mattone = oneUnitActingValue(N, n, s1, s2, unit.l_b, unit.h_b);
    result.VgSd_estrazione = oneUnitActingValue(V, n, s1, s2, unit.l_b, unit.h_b);
    // Shear towards each edge: the components pointing at it with the components along it of
    // every anchor, whatever their sign. The column nearest to the edge alone would let torsion,
    // which shifts the shear along the edge between the columns as the group closes, lower the
    // load on the edge as the anchors move closer. The upper and lower edges take the same rule
    // with the two directions exchanged.
    result.VTOTc1 = std::hypot(result.V1kN, result.V2kAbs);
    result.VTOTc3 = std::hypot(result.V1kP, result.V2kAbs);
    result.VTOTedge3 = std::hypot(result.V2kP, result.V1kAbs);
    result.VTOTedge4 = std::hypot(result.V2kN, result.V1kAbs);
    return result;
}

std::array<double, 4> anchorTensions(const LoadSpreading& loads) {
    std::array<double, 4> N{};
    for (std::size_t a = 0; a < N.size(); ++a)
        N[a] = loads.anchors[a].N;
    return N;
}

std::array<double, 4> anchorShears(const LoadSpreading& loads) {
    std::array<double, 4> V{};
    for (std::size_t a = 0; a < V.size(); ++a)
        V[a] = loads.anchors[a].V;
    return V;
}

} // namespace tenacor::masonry::verification
