#include "cell_area_integration.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace elaboratore {
namespace {

// A corner of a rectangle cut by lines of equal strain: local coordinates about the rectangle's
// centre [mm] and its strain.
struct Corner {
    double u = 0.0;
    double v = 0.0;
    double strain = 0.0;
};

// A rectangle cut by two parallel lines has at most six corners.
struct Polygon {
    std::array<Corner, 8> corners{};
    int size = 0;
};

// Keeps the part of a convex polygon where side (strain - level) >= 0; the strain is linear along
// an edge, so the cut falls where it meets the level.
Polygon cut(const Polygon& in, double level, double side) {
    Polygon out;
    for (int k = 0; k < in.size; ++k) {
        const Corner& a = in.corners[static_cast<std::size_t>(k)];
        const Corner& b = in.corners[static_cast<std::size_t>((k + 1) % in.size)];
        const double da = side * (a.strain - level);
        const double db = side * (b.strain - level);
        if (da >= 0.0) out.corners[static_cast<std::size_t>(out.size++)] = a;
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) {
            const double t = da / (da - db);
            out.corners[static_cast<std::size_t>(out.size++)] = {a.u + t * (b.u - a.u), a.v + t * (b.v - a.v),
                                                                 level};
        }
    }
    return out;
}

// Integrals over a piece of a rectangle of p, u p and v p, with u and v about its centre.
struct PieceSums {
    double force = 0.0;
    double first_u = 0.0;
    double first_v = 0.0;
};

// Symmetric rule of six points on a triangle, exact for polynomials of degree 4 (u p is of degree
// 3): barycentric (a, b, b) and its permutations, with the weight of each point as a share of the
// triangle's area.
constexpr std::array<double, 2> kRuleA{0.108103018168070, 0.816847572980459};
constexpr std::array<double, 2> kRuleB{0.445948490915965, 0.091576213509771};
constexpr std::array<double, 2> kRuleWeight{0.223381589678011, 0.109951743655322};

void addTriangle(const Corner& p, const Corner& q, const Corner& r, const LawBranch& branch,
                 PieceSums& sums) {
    const double area = 0.5 * ((q.u - p.u) * (r.v - p.v) - (r.u - p.u) * (q.v - p.v));
    for (std::size_t k = 0; k < kRuleA.size(); ++k) {
        const double a = kRuleA[k];
        const double b = kRuleB[k];
        const std::array<std::array<double, 3>, 3> weights{{{a, b, b}, {b, a, b}, {b, b, a}}};
        for (const auto& w : weights) {
            const double u = w[0] * p.u + w[1] * q.u + w[2] * r.u;
            const double v = w[0] * p.v + w[1] * q.v + w[2] * r.v;
            const double strain = w[0] * p.strain + w[1] * q.strain + w[2] * r.strain;
            const double stress = kRuleWeight[k] * area * branch.stress(strain);
            sums.force += stress;
            sums.first_u += stress * u;
            sums.first_v += stress * v;
        }
    }
}

// One branch over one rectangle of half sides hx, hy whose centre strain is `middle`, the strain
// growing by kx along u and ky along v.
PieceSums branchOverRectangle(double middle, double kx, double ky, double hx, double hy,
                              const LawBranch& branch) {
    const double spread = std::abs(kx) * hx + std::abs(ky) * hy;
    const double lowest = middle - spread;
    const double highest = middle + spread;
    if (!(highest > branch.low) || !(lowest < branch.high)) return {};
    if (lowest >= branch.low && highest <= branch.high) {
        // The whole rectangle on one branch: the mean of a quadratic of a linear field is its value
        // at the mean plus c2 times the variance of the field, (kx hx)^2 / 3 + (ky hy)^2 / 3; the
        // first moments are the slope at the centre times those of the field.
        const double area = 4.0 * hx * hy;
        const double variance = (kx * hx * kx * hx + ky * hy * ky * hy) / 3.0;
        const double slope = branch.c1 + 2.0 * branch.c2 * middle;
        return {area * (branch.stress(middle) + branch.c2 * variance), area * slope * kx * hx * hx / 3.0,
                area * slope * ky * hy * hy / 3.0};
    }
    auto corner = [&](double u, double v) { return Corner{u, v, middle + kx * u + ky * v}; };
    Polygon piece;
    piece.corners = {corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy)};
    piece.size = 4;
    if (lowest < branch.low) piece = cut(piece, branch.low, 1.0);
    if (highest > branch.high) piece = cut(piece, branch.high, -1.0);
    PieceSums sums;
    for (int k = 1; k + 1 < piece.size; ++k) {
        addTriangle(piece.corners[0], piece.corners[static_cast<std::size_t>(k)],
                    piece.corners[static_cast<std::size_t>(k + 1)], branch, sums);
    }
    return sums;
}

} // namespace

ConcreteResultants integrateOverCellAreas(const FibreGrid& grid, double eps0, double kx, double ky,
                                          const std::vector<LawBranch>& branches) {
    ConcreteResultants resultants;
    const double hy = 0.5 * grid.dy;
    for (const CellRun& run : grid.runs) {
        const double left = grid.columnX[static_cast<std::size_t>(run.first)] - 0.5 * grid.dx;
        const double right = grid.columnX[static_cast<std::size_t>(run.last)] + 0.5 * grid.dx;
        const double xm = 0.5 * (left + right);
        const double ym = grid.rowY[static_cast<std::size_t>(run.row)];
        const double hx = 0.5 * (right - left);
        const double middle = eps0 + kx * xm + ky * ym;
        for (const LawBranch& branch : branches) {
            const PieceSums sums = branchOverRectangle(middle, kx, ky, hx, hy, branch);
            resultants.force += sums.force;
            resultants.momentY += xm * sums.force + sums.first_u;
            resultants.momentX += ym * sums.force + sums.first_v;
        }
    }
    return resultants;
}

} // namespace elaboratore
