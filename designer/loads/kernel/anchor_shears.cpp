/*
 * Splits the design shears and the torsion over the anchors, then sums the anchor shears for the
 * group and for the four edges. The steps build on each other: anchorShears gives the components,
 * groupShear adds them by row and column, and edgeShears needs both results. Signs are kept
 * throughout, because they decide which edge a component pushes towards.
 */
#include "designer/loads/kernel/anchor_shears.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenacor::designer::loads {

namespace {

// The acting shear of an edge: the sum towards it with the parallel shear.
double edgeResultant(double towards, double parallel) {
    return std::hypot(towards, parallel);
}

} // namespace

AnchorShears anchorShears(const GroupFrame& f, const ShearActions& a) {
    AnchorShears s;
    // Keeps the divisions by the anchor count below away from zero.
    if (f.n <= 0) return s;
    double polar = 0; // mm²
    forEachAnchor(f, [&](int, int, int k) {
        polar += (f.x[k] - f.xG) * (f.x[k] - f.xG) + (f.y[k] - f.yG) * (f.y[k] - f.yG);
    });
    // Eccentricities are in mm, so dividing by 1000 brings each product to kNm.
    const double T = a.MSd3 + a.VSd1 * a.eV1 / 1000 - a.VSd2 * a.eV2 / 1000; // kNm
    const double polarM2 = polar / 1e6;
    forEachAnchor(f, [&](int, int, int k) {
        const double dx = (f.x[k] - f.xG) / 1000; // m
        const double dy = (f.y[k] - f.yG) / 1000;
        // A single anchor has no polar moment and takes no torsion. Two anchors 200 mm apart in
        // one row have 0.02 m², so T = 1 kNm gives the left one V2 = -1 * -0.1 / 0.02 = 5 kN and
        // the right one -5 kN.
        const double torsion1 = dy != 0 && polarM2 != 0 ? T * dy / polarM2 : 0.0;
        const double torsion2 = dx != 0 && polarM2 != 0 ? -T * dx / polarM2 : 0.0;
        s.V1[k] = torsion1 + a.VSd1 / f.n;
        s.V2[k] = torsion2 + a.VSd2 / f.n;
        s.V[k] = std::hypot(s.V1[k], s.V2[k]);
    });
    return s;
}

GroupShear groupShear(const GroupFrame& f, const AnchorShears& s) {
    GroupShear g;
    double sum1 = 0, sum2 = 0;
    forEachAnchor(f, [&](int i, int j, int k) {
        sum1 += s.V1[k];
        sum2 += s.V2[k];
        g.V1kr[i - 1] += s.V1[k];
        g.V2kc[j - 1] += s.V2[k];
    });
    if (sum2 != 0) {
        g.alfa = std::atan(sum1 / sum2);
        // atan cannot tell opposite directions apart, so the sign goes into the resultant: totals
        // of 3 and -4 kN give alfa = -0.64 rad and VTOTk = -5 kN.
        g.VTOTk = std::copysign(std::hypot(sum1, sum2), sum2);
    } else if (sum1 != 0) {
        g.alfa = std::numbers::pi / 2;
        g.VTOTk = sum1;
    }
    // Left empty when components oppose each other, so a cancelled resultant is not mistaken for a
    // small group shear.
    if (shearsActOneWay(s.V1, s.V2)) g.VgSd_pryout = std::abs(g.VTOTk);
    return g;
}

bool shearsActOneWay(const NodeValues& V1, const NodeValues& V2) {
    auto oneSign = [](const NodeValues& v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return x >= 0; }) ||
               std::all_of(v.begin(), v.end(), [](double x) { return x <= 0; });
    };
    return oneSign(V1) && oneSign(V2);
}

EdgeShears edgeShears(const GroupFrame& f, const AnchorShears& s, const GroupShear& g) {
    EdgeShears e;
    // Sums of component times coordinate along the edge, for the position of each resultant.
    double y1 = 0, y3 = 0, x2 = 0, x4 = 0;
    forEachAnchor(f, [&](int, int, int k) {
        // Components are sorted by sign, not netted: under torsion, opposite edges can each
        // receive a push at the same time.
        if (s.V1[k] > 0) {
            e.V1kP += s.V1[k];
            y3 += s.V1[k] * f.y[k];
        } else if (s.V1[k] < 0) {
            e.V1kN += s.V1[k];
            y1 += s.V1[k] * f.y[k];
        }
        if (s.V2[k] > 0) {
            e.V2kP += s.V2[k];
            x2 += s.V2[k] * f.x[k];
        } else if (s.V2[k] < 0) {
            e.V2kN += s.V2[k];
            x4 += s.V2[k] * f.x[k];
        }
    });
    // An edge that nothing pushes towards has its resultant at 0.
    auto position = [](double moment, double sum) { return sum != 0 ? moment / sum : 0.0; };
    e.dc[0] = position(y1, e.V1kN) - f.yG;
    e.dc[1] = position(x2, e.V2kP) - f.xG;
    e.dc[2] = position(y3, e.V1kP) - f.yG;
    e.dc[3] = position(x4, e.V2kN) - f.xG;
    // The parallel shear of the row or column nearest to each edge.
    const int lastCol = f.g.cols >= 1 ? f.g.cols : 1;
    const int lastRow = f.g.rows >= 1 ? f.g.rows : 1;
    // V1 pushes towards edges 1 and 3, so their parallel shear is the V2 sum of the first or last
    // column; edges 2 and 4 take the V1 sum of the first or last row. The sign of the negative
    // sums drops out in the resultant.
    e.VTOTc[0] = edgeResultant(e.V1kN, g.V2kc[0]);
    e.VTOTc[1] = edgeResultant(e.V2kP, g.V1kr[0]);
    e.VTOTc[2] = edgeResultant(e.V1kP, g.V2kc[lastCol - 1]);
    e.VTOTc[3] = edgeResultant(e.V2kN, g.V1kr[lastRow - 1]);
    return e;
}

} // namespace tenacor::designer::loads
