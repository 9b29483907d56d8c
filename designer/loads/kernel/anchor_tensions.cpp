/*
 * Gives each anchor its tension by one of three methods and condenses the result for the tension
 * checks. The methods fill the same node array, with tension positive, so tensionedGroup works on
 * any of them. Nodes without an anchor stay at 0.
 */
#include "designer/loads/kernel/anchor_tensions.h"

#include <algorithm>

namespace tenacor::designer::loads {

namespace {

double sgn(double v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

} // namespace

NodeValues uniformTensions(const GroupFrame& f, double NSd) {
    NodeValues N{};
    const double tension = std::max(NSd, 0.0);
    forEachAnchor(f, [&](int, int, int k) { N[k] = tension / f.n; });
    return N;
}

NodeValues solverTensions(const GroupFrame& f, std::span<const double> stresses, double area, bool groupA) {
    NodeValues N{};
    const std::array<int, 9> point = steelPointOfNode(f.n, groupA);
    forEachAnchor(f, [&](int, int, int k) {
        const int p = point[k];
        // A stress of -200 N/mm² on 100 mm² becomes 20 kN of tension. A node whose point is absent
        // from the results keeps 0.
        if (p >= 1 && static_cast<std::size_t>(p) <= stresses.size()) N[k] = area * -stresses[p - 1] / 1000;
    });
    return N;
}

NodeValues linearTensions(const GroupFrame& f, const AxialActions& a) {
    // Depth and width of the group in m times the anchors of one row or column.
    const double lever1 = (f.yMax - f.yMin) / 1000 * f.g.cols;
    const double lever2 = (f.xMax - f.xMin) / 1000 * f.g.rows;
    const double M1 = a.MSd1 + a.NSd * a.eN2 / 1000;
    const double M2 = a.NSd * a.eN1 / 1000 - a.MSd2;
    NodeValues N{};
    forEachAnchor(f, [&](int, int, int k) {
        const double share1 = lever1 != 0 ? sgn(f.y[k] - f.yG) * M1 / lever1 : 0.0;
        const double share2 = lever2 != 0 ? sgn(f.x[k] - f.xG) * M2 / lever2 : 0.0;
        N[k] = a.NSd / f.n + share1 + share2;
    });
    return N;
}

MomentsWithoutLever momentsWithoutLever(const GroupFrame& f, const AxialActions& a) {
    MomentsWithoutLever m;
    // Tests the same zero extent that makes linearTensions drop the share, so the two must change
    // together.
    m.M1 = f.yMax == f.yMin && a.MSd1 + a.NSd * a.eN2 / 1000 != 0;
    m.M2 = f.xMax == f.xMin && a.MSd2 - a.NSd * a.eN1 / 1000 != 0;
    return m;
}

TensionedGroup tensionedGroup(const GroupFrame& f, const NodeValues& N) {
    TensionedGroup t;
    double sx = 0, sy = 0, sxN = 0, syN = 0;
    forEachAnchor(f, [&](int, int, int k) {
        if (t.NhSd < N[k]) t.NhSd = N[k];
        if (N[k] > 0) {
            ++t.nt;
            t.NgSd += N[k];
            sx += f.x[k];
            sy += f.y[k];
            sxN += f.x[k] * N[k];
            syN += f.y[k] * N[k];
        }
    });
    if (t.nt > 0) {
        // Anchors at x = 0 and 200 mm with 30 and 10 kN have their centroid at 100 and their
        // resultant at 50, so ec1 = 50 mm. At least one tensioned anchor ensures that neither
        // divisor is zero.
        t.ec1 = sx / t.nt - sxN / t.NgSd;
        t.ec2 = sy / t.nt - syN / t.NgSd;
    }
    return t;
}

} // namespace tenacor::designer::loads
