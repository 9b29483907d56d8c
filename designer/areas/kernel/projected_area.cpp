/*
 * Turns the pattern of tensioned anchors into a projected area, and the whole group into the area
 * for pry-out. tensionedArea picks the route by the number of anchors: a table row for four, six
 * or eight, direct formulas for one to three; it then takes the smaller of that value and the
 * exact union. Patterns come from tensionPattern, which must be given the same n as the area
 * functions. Nothing is kept between calls.
 */
#include "designer/areas/kernel/projected_area.h"

#include <algorithm>
#include <vector>

namespace tenacor::designer::areas {

using loads::grid;
using loads::holdsAnchor;
using loads::nodeIndex;

namespace {

bool has(Pattern p, int node) {
    return (p >> (node - 1)) & 1u;
}

std::span<const PatternRow> rowsOf(int n) {
    if (n == 4) return fourAnchorRows();
    if (n == 6) return sixAnchorRows();
    if (n == 8) return eightAnchorRows();
    return {};
}

// The rectangle of the whole group with its edge distances.
double memberArea(int n, const Effective& e) {
    const loads::Grid g = grid(n);
    // Two columns 100 apart with c1 = c3 = 80 give a width of 80 + 100 + 80 = 260. A grid without
    // rows or columns would count a negative spacing, so callers rule it out first.
    return (e.c[0] + (g.cols - 1) * e.s1 + e.c[2]) * (e.c[1] + (g.rows - 1) * e.s2 + e.c[3]);
}

struct Rect {
    double u0, u1, v0, v1;
};

} // namespace

Pattern tensionPattern(int n, const loads::NodeValues& N) {
    Pattern p = 0;
    // Compression and exactly zero leave the bit clear. Anchors 1 and 4 in tension set bits 0 and
    // 3, so the pattern is 9.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            if (holdsAnchor(n, i, j) && N[nodeIndex(i, j)] > 0) p |= 1u << nodeIndex(i, j);
    return p;
}

double tableArea(int n, const Effective& e, Pattern tensioned) {
    const auto rows = rowsOf(n);
    if (rows.empty()) return 0;
    double area = 0;
    for (const PatternRow& row : rows)
        if (row.tensioned == tensioned) area = row.area(e);
    return std::min(area, memberArea(n, e));
}

double smallGroupArea(int n, const Effective& e, Pattern tensioned) {
    const double t = e.half();
    const auto [c1, c2, c3, c4] = e.c;
    double area = 0;
    if (n == 1) {
        if (has(tensioned, 1)) area = (c1 + c3) * (c2 + c4);
    } else if (n == 2) {
        // Towards the neighbour: half the spacing when it is in tension, s_cr / 2 when not.
        const double h1 = e.s1 / 2;
        if (has(tensioned, 1)) area += (c2 + c4) * (c1 + (has(tensioned, 2) ? h1 : t));
        if (has(tensioned, 2)) area += (c2 + c4) * (c3 + (has(tensioned, 1) ? h1 : t));
        // With only anchor 1 in tension, c1 = 80, c3 = 30, s1 = 100 and t = 150, the strip is 230
        // wide; the pair spans 210, so the limit applies.
        area = std::min(area, (c2 + c4) * (c1 + 2 * h1 + c3));
    } else if (n == 3) {
        const double h2 = e.s2 / 2;
        if (has(tensioned, 1)) area += (c1 + c3) * (c2 + (has(tensioned, 4) ? h2 : t));
        // The middle anchor has a neighbour on both sides, so no edge distance enters and each
        // side is chosen by itself.
        if (has(tensioned, 4))
            area += (c1 + c3) * ((has(tensioned, 1) ? h2 : t) + (has(tensioned, 7) ? h2 : t));
        if (has(tensioned, 7)) area += (c1 + c3) * (c4 + (has(tensioned, 4) ? h2 : t));
        area = std::min(area, (c1 + c3) * (c2 + 4 * h2 + c4));
    }
    return area;
}

double unionArea(int n, const Effective& e, Pattern tensioned) {
    const loads::Grid g = grid(n);
    const double h = e.half();
    const Rect member{-e.c[0], (g.cols - 1) * e.s1 + e.c[2], -e.c[1], (g.rows - 1) * e.s2 + e.c[3]};
    std::vector<Rect> rects;
    for (int i = 1; i <= g.rows; ++i)
        for (int j = 1; j <= g.cols; ++j) {
            // nodeIndex counts from 0 and has() from 1, hence the + 1.
            if (!holdsAnchor(n, i, j) || !has(tensioned, nodeIndex(i, j) + 1)) continue;
            const double u = (j - 1) * e.s1, v = (i - 1) * e.s2;
            Rect r{u - (j == 1 ? e.c[0] : h), u + (j == g.cols ? e.c[2] : h), v - (i == 1 ? e.c[1] : h),
                   v + (i == g.rows ? e.c[3] : h)};
            // The reach h can pass a neighbouring row or column and even the edge behind it, so
            // the rectangle is cut at the member.
            r = {std::max(r.u0, member.u0), std::min(r.u1, member.u1), std::max(r.v0, member.v0),
                 std::min(r.v1, member.v1)};
            if (r.u1 > r.u0 && r.v1 > r.v0) rects.push_back(r);
        }
    // Cut the plane at every side of every rectangle; each cell lies wholly inside or outside each.
    std::vector<double> us, vs;
    for (const Rect& r : rects) {
        us.insert(us.end(), {r.u0, r.u1});
        vs.insert(vs.end(), {r.v0, r.v1});
    }
    std::sort(us.begin(), us.end());
    std::sort(vs.begin(), vs.end());
    double area = 0;
    // Rectangles 100 high over 0 to 200 and 100 to 300 give three cells of 100 x 100, so 30000 and
    // not the sum of 40000. Repeated sides give cells of no width, which add nothing.
    for (std::size_t a = 0; a + 1 < us.size(); ++a)
        for (std::size_t b = 0; b + 1 < vs.size(); ++b) {
            const double um = (us[a] + us[a + 1]) / 2, vm = (vs[b] + vs[b + 1]) / 2;
            const bool covered = std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
                return um > r.u0 && um < r.u1 && vm > r.v0 && vm < r.v1;
            });
            if (covered) area += (us[a + 1] - us[a]) * (vs[b + 1] - vs[b]);
        }
    return area;
}

double tensionedArea(int n, const Effective& e, Pattern tensioned) {
    double area = 0;
    if (n == 4 || n == 6 || n == 8)
        area = tableArea(n, e, tensioned);
    else if (n >= 1 && n <= 3)
        area = smallGroupArea(n, e, tensioned);
    else
        return 0;
    return std::min(area, unionArea(n, e, tensioned));
}

double wholeGroupArea(int n, const Effective& e) {
    const loads::Grid g = grid(n);
    if (g.rows == 0) return 0;
    if (n != 8) return memberArea(n, e);
    // The centre of the ring that the areas of the eight anchors do not reach.
    const double w1 = 2 * e.s1 - e.scr;
    const double w2 = 2 * e.s2 - e.scr;
    // Both factors are tested because two negative ones have a positive product: s1 = s2 = 100
    // with scr = 300 would take away 10000 where the areas already meet.
    const double hole = w1 < 0 || w2 < 0 ? 0.0 : w1 * w2;
    return memberArea(n, e) - hole;
}

} // namespace tenacor::designer::areas
