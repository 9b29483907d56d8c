#include "outline_integration.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace solver {
namespace {

// Integrals over a polygon of the monomials x^p y^q up to degree 3, x and y about its first vertex.
struct Moments {
    double m00 = 0.0, m10 = 0.0, m01 = 0.0;
    double m20 = 0.0, m11 = 0.0, m02 = 0.0;
    double m30 = 0.0, m21 = 0.0, m12 = 0.0, m03 = 0.0;
};

// Green's theorem edge by edge, d = x_i y_j - x_j y_i: the integral of x^p y^q is
// sum d P_pq(i, j) / ((p + q + 1) (p + q + 2) C(p + q, p)). The edges that end at the first vertex,
// the origin, have d = 0, so the sum is that of the fan of triangles from it, and it holds for an
// outline that is not convex (the triangles' signed areas cancel where they overlap).
template <class Vertex>
Moments momentsOf(const std::vector<Vertex>& polygon) {
    Moments m;
    const double x0 = polygon[0].x;
    const double y0 = polygon[0].y;
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
        const double ax = polygon[k].x - x0;
        const double ay = polygon[k].y - y0;
        const double bx = polygon[k + 1].x - x0;
        const double by = polygon[k + 1].y - y0;
        const double d = ax * by - bx * ay;
        const double sx = ax + bx;
        const double sy = ay + by;
        const double xx = ax * ax + ax * bx + bx * bx;
        const double yy = ay * ay + ay * by + by * by;
        const double xy = 2.0 * ax * ay + ax * by + bx * ay + 2.0 * bx * by;
        m.m00 += d;
        m.m10 += d * sx;
        m.m01 += d * sy;
        m.m20 += d * xx;
        m.m02 += d * yy;
        m.m11 += d * xy;
        m.m30 += d * sx * (ax * ax + bx * bx);
        m.m03 += d * sy * (ay * ay + by * by);
        m.m21 += d * (ax * ax * (3.0 * ay + by) + 2.0 * ax * bx * sy + bx * bx * (ay + 3.0 * by));
        m.m12 += d * (ay * ay * (3.0 * ax + bx) + 2.0 * ay * by * sx + by * by * (ax + 3.0 * bx));
    }
    m.m00 /= 2.0;
    m.m10 /= 6.0;
    m.m01 /= 6.0;
    m.m20 /= 12.0;
    m.m02 /= 12.0;
    m.m11 /= 24.0;
    m.m30 /= 20.0;
    m.m03 /= 20.0;
    m.m21 /= 60.0;
    m.m12 /= 60.0;
    return m;
}

} // namespace

OutlineIntegration::OutlineIntegration(const std::vector<Point>& closedPolygon) {
    const std::size_t count = closedPolygon.empty() ? 0 : closedPolygon.size() - 1;
    if (count == 0) return;
    double xmin = closedPolygon[0].x;
    double xmax = xmin;
    double ymin = closedPolygon[0].y;
    double ymax = ymin;
    double twiceArea = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        const Point& p = closedPolygon[k];
        const Point& q = closedPolygon[k + 1];
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
        twiceArea += p.x * q.y - q.x * p.y;
    }
    // About the middle of the box the coordinates stay small beside the plate's own size, so the
    // polynomials of the pieces lose nothing to large offsets.
    xr_ = 0.5 * (xmin + xmax);
    yr_ = 0.5 * (ymin + ymax);
    orientation_ = twiceArea < 0.0 ? -1.0 : 1.0;
    for (std::size_t k = 0; k < count; ++k)
        corners_.push_back({closedPolygon[k].x - xr_, closedPolygon[k].y - yr_});
    // Each cut adds at most one vertex per edge that crosses its line; four lines at most (three
    // branches and the law continued past its limit) on a simple outline.
    const std::size_t capacity = 6 * count + 16;
    rest_.reserve(capacity);
    piece_.reserve(capacity);
    above_.reserve(capacity);
}

void OutlineIntegration::split(const std::vector<Vertex>& in, double level, std::vector<Vertex>* below,
                               std::vector<Vertex>* above) {
    if (below != nullptr) below->clear();
    if (above != nullptr) above->clear();
    bool offLevel = false;
    for (std::size_t k = 0; k < in.size(); ++k) {
        const Vertex& a = in[k];
        const Vertex& b = in[(k + 1) % in.size()];
        const double da = a.strain - level;
        const double db = b.strain - level;
        offLevel = offLevel || da != 0.0;
        if (da <= 0.0 && below != nullptr) below->push_back(a);
        if (da >= 0.0 && above != nullptr) above->push_back(a);
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) {
            // The strain is linear along the edge: it meets the level at the share da / (da - db).
            const double t = da / (da - db);
            const Vertex cut{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), level};
            if (below != nullptr) below->push_back(cut);
            if (above != nullptr) above->push_back(cut);
        }
    }
    if (!offLevel && above != nullptr) above->clear();
}

void OutlineIntegration::addBranch(const std::vector<Vertex>& piece, const LawBranch& branch, double kx,
                                   double ky, ConcreteResultants& sums) {
    if (piece.size() < 3) return;
    const Moments m = momentsOf(piece);
    // The branch c0 + c1 eps + c2 eps^2 with eps = e + kx x + ky y about the first vertex.
    const double e = piece[0].strain;
    const double q0 = branch.stress(e);
    const double q1 = branch.c1 + 2.0 * branch.c2 * e;
    const double a10 = q1 * kx;
    const double a01 = q1 * ky;
    const double a20 = branch.c2 * kx * kx;
    const double a11 = 2.0 * branch.c2 * kx * ky;
    const double a02 = branch.c2 * ky * ky;
    const double force = q0 * m.m00 + a10 * m.m10 + a01 * m.m01 + a20 * m.m20 + a11 * m.m11 + a02 * m.m02;
    const double firstX = q0 * m.m10 + a10 * m.m20 + a01 * m.m11 + a20 * m.m30 + a11 * m.m21 + a02 * m.m12;
    const double firstY = q0 * m.m01 + a10 * m.m11 + a01 * m.m02 + a20 * m.m21 + a11 * m.m12 + a02 * m.m03;
    sums.force += force;
    sums.momentY += firstX + piece[0].x * force;
    sums.momentX += firstY + piece[0].y * force;
}

ConcreteResultants OutlineIntegration::integrate(double eps0, double kx, double ky,
                                                 const std::vector<LawBranch>& branches) {
    ConcreteResultants sums;
    if (corners_.empty()) return sums;
    const double middle = eps0 + kx * xr_ + ky * yr_;
    rest_.clear();
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const Point& c : corners_) {
        const double strain = middle + kx * c.x + ky * c.y;
        rest_.push_back({c.x, c.y, strain});
        lowest = std::min(lowest, strain);
        highest = std::max(highest, strain);
    }
    // Branch by branch upwards: the part of the outline above the branch's lower end is cut at its
    // upper end; the part below is the branch's piece, the part above goes on to the next branch.
    for (const LawBranch& branch : branches) {
        if (rest_.empty() || !(highest > branch.low)) break;
        if (lowest < branch.low) {
            split(rest_, branch.low, nullptr, &above_);
            std::swap(rest_, above_);
            lowest = branch.low;
        }
        if (highest <= branch.high) {
            addBranch(rest_, branch, kx, ky, sums);
            break;
        }
        split(rest_, branch.high, &piece_, &above_);
        addBranch(piece_, branch, kx, ky, sums);
        std::swap(rest_, above_);
        lowest = branch.high;
    }
    sums.force *= orientation_;
    sums.momentX = orientation_ * sums.momentX + yr_ * sums.force;
    sums.momentY = orientation_ * sums.momentY + xr_ * sums.force;
    return sums;
}

} // namespace solver
