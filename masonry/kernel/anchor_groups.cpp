#include "masonry/kernel/anchor_groups.h"

#include "masonry/kernel/ratio.h"

#include <algorithm>

namespace tenacor::masonry::verification {

namespace {

// Column (direction 1) and row (direction 2) of anchors 1 to 4: 1 top left, 2 top right, 3 bottom
// left, 4 bottom right. Two anchors are 1 and 2, one row.
struct Place {
    int column;
    int row;
};
constexpr std::array<Place, 4> places = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// The largest sum of the anchors' values over the sets of anchors that act together: a set that
// spans both columns only when `columnsTogether`, one that spans both rows only when
// `rowsTogether`. Negative values count 0, so the largest set is always a whole one.
double largestSetValue(const std::array<double, 4>& values, AnchorCount n, bool columnsTogether,
                       bool rowsTogether) {
    // Every set of the anchors present, as a bit mask.
    const auto count = static_cast<unsigned>(n);
    double largest = 0;
    for (unsigned set = 1; set < (1u << count); ++set) {
        bool columns[2] = {false, false};
        bool rows[2] = {false, false};
        double sum = 0;
        for (unsigned anchor = 0; anchor < count; ++anchor) {
            if ((set & (1u << anchor)) == 0) continue;
            columns[places[anchor].column] = true;
            rows[places[anchor].row] = true;
            sum += std::max(values[anchor], 0.0);
        }
        if (columns[0] && columns[1] && !columnsTogether) continue;
        if (rows[0] && rows[1] && !rowsTogether) continue;
        largest = std::max(largest, sum);
    }
    return largest;
}

} // namespace

int alpha_g(AnchorCount n, double s1, double s2, double s_cr) {
    switch (n) {
    case AnchorCount::one: return 1;
    case AnchorCount::two: return s1 < s_cr ? 1 : 2;
    case AnchorCount::four: break;
    }
    const bool apartIn1 = s1 >= s_cr;
    const bool apartIn2 = s2 >= s_cr;
    if (apartIn1 && apartIn2) return 4;
    // One spacing at or beyond s_cr: two columns (anchors 1 and 3, 2 and 4) or two rows
    // (anchors 1 and 2, 3 and 4) act apart, each pair with one breakout body.
    if (apartIn1 || apartIn2) return 2;
    return 1;
}

double groupActingValue(const std::array<double, 4>& values, AnchorCount n) {
    // One breakout body of close anchors carries the load of all of them, as bodies apart together
    // do: the load of one anchor against the resistance of the body would make a group look safer
    // the closer its anchors stand.
    double sum = 0;
    for (std::size_t anchor = 0; anchor < static_cast<std::size_t>(n); ++anchor)
        sum += std::max(values[anchor], 0.0);
    return sum;
}

double mostLoadedBodyValue(const std::array<double, 4>& values, AnchorCount n, double s1, double s2,
                           double s_cr) {
    return largestSetValue(values, n, s1 < s_cr, s2 < s_cr);
}

double alpha_g_eff(int alpha_g, double groupLoad, double bodyLoad) {
    // Bodies that carry nothing leave the group load 0 as well: nothing to share out.
    if (!(bodyLoad > 0)) return alpha_g;
    return std::min(static_cast<double>(alpha_g), roundedDown(groupLoad / bodyLoad));
}

double groupResistance(double R_k, double alpha_j, int alpha_g, double alpha_g_eff, double gamma_Mm) {
    const double R = R_k * alpha_j * alpha_g_eff / gamma_Mm;
    return alpha_g_eff < alpha_g ? roundedDown(R) : R;
}

double oneUnitActingValue(const std::array<double, 4>& values, AnchorCount n, double s1, double s2,
                          double l_b, double h_b) {
    return largestSetValue(values, n, s1 < l_b, s2 < h_b);
}

} // namespace tenacor::masonry::verification
