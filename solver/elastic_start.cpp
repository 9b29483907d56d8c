#include "elastic_start.h"

#include <cmath>
#include <numbers>

namespace solver {
namespace {

constexpr int kMaxElasticPasses = 1000;

struct EffectiveSection {
    AreaSums sums;
    double xg = 0.0;
    double yg = 0.0;
};

// Sums and centroid of the compressed outline plus every steel point (n-weighted).
EffectiveSection proprieta_parte_compressa(const std::vector<Point>& clipped, const SteelSums& steel) {
    EffectiveSection section;
    section.sums = polygonSums(clipped);
    section.sums += steel.weighted;
    section.xg = section.sums.sx / section.sums.area;
    section.yg = section.sums.sy / section.sums.area;
    return section;
}

struct CentralInertia {
    double j11 = 0.0;
    double j12 = 0.0;
    double j22 = 0.0;
};

CentralInertia aboutCentroid(const AreaSums& sums, double area, double xg, double yg) {
    return {sums.ixx - xg * xg * area, sums.ixy - xg * yg * area, sums.iyy - yg * yg * area};
}

struct Resultants {
    double axial = 0.0;
    double m1 = 0.0;
    double m2 = 0.0;
};

// Axial force and moments of the stress plane over the effective section.
Resultants termini_asse_elastico(const EffectiveSection& section, double c0, double a, double b) {
    const CentralInertia j = aboutCentroid(section.sums, section.sums.area, section.xg, section.yg);
    Resultants r;
    r.axial = c0 * section.sums.area;
    r.m1 = section.yg * r.axial + j.j22 * b + j.j12 * a;
    r.m2 = -j.j11 * a - j.j12 * b - section.xg * r.axial;
    return r;
}

// The elastic stress plane of one pass, tension positive: sigma = c0 + a (x - xg) + b (y - yg).
struct StressPlane {
    double c0 = 0.0;
    double a = 0.0;
    double b = 0.0;
    double xg = 0.0;
    double yg = 0.0;

    double sigma(const Point& p) const { return c0 + a * (p.x - xg) + b * (p.y - yg); }
};

// The side of the closed outline that the plane compresses (sigma <= 0), closed again; empty when
// the plane compresses nothing.
void cutCompressed(const std::vector<Point>& outline, const StressPlane& plane, std::vector<Point>& clipped) {
    clipped.clear();
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const Point& p = outline[k];
        const Point& q = outline[k + 1];
        const double s1 = plane.sigma(p);
        const double s2 = plane.sigma(q);
        if (s1 <= 0.0) clipped.push_back(p);
        if (s1 * s2 < 0.0) {
            const double t = s1 / (s1 - s2);
            clipped.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
        }
    }
    if (!clipped.empty()) clipped.push_back(clipped.front());
}

// P_s: the steel point in the largest tension; without steel, the most tensioned vertex of the
// outline stands in for it.
Point mostTensionedPoint(const InputModel& model, const StressPlane& plane) {
    if (!model.steelPoints.empty()) {
        const SteelPoint* tensioned = &model.steelPoints.front();
        double largest = plane.sigma({tensioned->x, tensioned->y});
        for (const SteelPoint& bar : model.steelPoints) {
            const double s = plane.sigma({bar.x, bar.y});
            if (s > largest) {
                largest = s;
                tensioned = &bar;
            }
        }
        return {tensioned->x, tensioned->y};
    }
    const std::vector<Point>& outline = model.polygon;
    const Point* tensioned = &outline.front();
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        if (plane.sigma(outline[k]) > plane.sigma(*tensioned)) tensioned = &outline[k];
    }
    return *tensioned;
}

// P_c: the vertex of the compressed outline in the largest compression, the plane reversed
// (sigma > 0 compression); the first vertex when none is compressed.
Point mostCompressedPoint(const std::vector<Point>& clipped, const std::vector<Point>& outline,
                          const StressPlane& reversed) {
    Point mostCompressed = clipped.empty() ? outline.front() : clipped.front();
    double largest = 0.0;
    for (std::size_t k = 0; k + 1 < clipped.size(); ++k) {
        const double s = reversed.sigma(clipped[k]);
        if (s > largest) {
            largest = s;
            mostCompressed = clipped[k];
        }
    }
    return mostCompressed;
}

} // namespace

CleanEccentricities cleanEccentricities(double ex, double ey) {
    CleanEccentricities clean{ex, ey, false};
    if (clean.ex != 0.0 && clean.ey != 0.0 && std::abs(clean.ex / clean.ey) > 60.0) {
        clean.ey = 0.0;
        clean.eyCleared = true;
    }
    if (clean.ex != 0.0 && clean.ey != 0.0 && std::abs(clean.ex / clean.ey) < static_cast<double>(0.01f)) {
        clean.ex = 0.0;
    }
    return clean;
}

ElasticStart taglia_poligono_compresso(const InputModel& model, const SectionGeometry& geometry,
                                       double forceTolerance, bool mendSmallMoment) {
    ElasticStart start;
    const double n = model.axialForce;
    start.loadX = geometry.xc + model.ex;
    start.loadY = geometry.yc + model.ey;
    const double m_alpha = n != 0.0 ? -n * start.loadY : -start.loadY;
    const double m_beta = n != 0.0 ? n * start.loadX : start.loadX;

    const CleanEccentricities clean = cleanEccentricities(model.ex, model.ey);
    start.ex = clean.ex;
    start.ey = clean.ey;
    start.eyCleared = clean.eyCleared;
    // Direction of the load. When the clean-up drops ey, the moment about axis 1 is small but not
    // nil: the search steps on the moment about axis 2 and still aims at the true direction, so
    // that the strain plane carries both moments.
    const bool aimTrueDirection = mendSmallMoment && start.eyCleared;
    const double aimEx = aimTrueDirection ? model.ex : start.ex;
    const double aimEy = aimTrueDirection ? model.ey : start.ey;
    start.targetRatio = aimEx == 0.0 ? 0.0 : aimEy / aimEx;

    // Tension positive for this step only.
    const double elasticAxial = -n;

    // First pass: the whole outline with the steel, the area that of the concrete alone.
    EffectiveSection section{geometry.homogenised, geometry.xg, geometry.yg};
    double area = geometry.concreteArea;
    const std::vector<Point>& outline = model.polygon;
    std::vector<Point> clipped;
    clipped.reserve(2 * outline.size() + 1);

    StressPlane plane{0.0, 0.0, 0.0, section.xg, section.yg};
    for (int pass = 1; pass <= kMaxElasticPasses; ++pass) {
        const CentralInertia j = aboutCentroid(section.sums, area, section.xg, section.yg);
        const double det = j.j11 * j.j22 - j.j12 * j.j12;
        // A section without bending stiffness about some axis (a lone steel point once the
        // concrete is all in tension) gives no plane: keep the plane of the previous pass.
        if (!(det != 0.0) || !std::isfinite(det) || !(area != 0.0)) break;
        start.passes = pass;
        const double m1 = m_alpha - section.yg * elasticAxial;
        const double m2 = section.xg * elasticAxial + m_beta;
        plane = {elasticAxial / area, -(j.j12 * m1 + j.j22 * m2) / det, (j.j11 * m1 + j.j12 * m2) / det,
                 section.xg, section.yg};

        cutCompressed(outline, plane, clipped);
        section = proprieta_parte_compressa(clipped, geometry.steel);
        area = section.sums.area;
        const Resultants r = termini_asse_elastico(section, plane.c0, plane.a, plane.b);
        if (std::abs(r.m1 - m_alpha) < forceTolerance && std::abs(r.m2 - m_beta) < forceTolerance &&
            std::abs(r.axial - elasticAxial) < forceTolerance) {
            start.converged = true;
            break;
        }
    }
    start.centroidX = section.xg;
    start.centroidY = section.yg;
    start.mostTensioned = mostTensionedPoint(model, plane);

    // Reverse the plane: sigma > 0 is compression from here on.
    const StressPlane reversed{-plane.c0, -plane.a, -plane.b, plane.xg, plane.yg};
    start.planeA = reversed.a;
    start.planeB = reversed.b;
    start.mostCompressed = mostCompressedPoint(clipped, outline, reversed);

    constexpr double kDegrees = 180.0 / std::numbers::pi;
    start.startSlope = aimEx == 0.0 ? 999999.0 : -aimEy / aimEx;
    start.startAngle = std::atan(start.startSlope) * kDegrees;
    return start;
}

} // namespace solver
