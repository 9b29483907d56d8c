/*
 * Turns the outline, the steel points and the strips into the areas, centroids, fibres and axial
 * bounds of the section. buildGeometry drives the rest: the sums of outline and steel come first,
 * since the homogenised centroid and the axial range are taken from them. The box is needed only
 * by the cell grid, which is filled just for a concrete law that is not integrated over the
 * outline. The functions share no state and pass their results by value.
 */
#include "section_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solver {

AreaSums& AreaSums::operator+=(const AreaSums& other) {
    area += other.area;
    sx += other.sx;
    sy += other.sy;
    ixx += other.ixx;
    iyy += other.iyy;
    ixy += other.ixy;
    return *this;
}

// Each edge adds the signed integral over its triangle with the origin; the parts outside the
// outline cancel between edges. For the square (0,0), (2,0), (2,2), (0,2) only the two edges at
// (2,2) have d = 4, the others 0: area 2 + 2 = 4, sx (4 + 2) 4 / 6 = 4.
AreaSums polygonSums(const std::vector<Point>& closedPolygon) {
    AreaSums sums;
    for (std::size_t k = 0; k + 1 < closedPolygon.size(); ++k) {
        const Point& p = closedPolygon[k];
        const Point& q = closedPolygon[k + 1];
        const double d = p.x * q.y - q.x * p.y;
        sums.area += d / 2.0;
        sums.sx += (p.x + q.x) * d / 6.0;
        sums.sy += (p.y + q.y) * d / 6.0;
        sums.ixx += (p.x * p.x + p.x * q.x + q.x * q.x) * d / 12.0;
        sums.iyy += (p.y * p.y + p.y * q.y + q.y * q.y) * d / 12.0;
        sums.ixy += (p.x * p.y + q.x * q.y + (p.x * q.y + q.x * p.y) / 2.0) * d / 12.0;
    }
    return sums;
}

// Bars count as points, without a second moment of their own. The plain area is kept apart from
// the weighted sums because the axial range needs it without the modular ratio.
SteelSums proprieta_barre(const std::vector<SteelPoint>& steelPoints) {
    SteelSums sums;
    constexpr double n = kModularRatio;
    for (const SteelPoint& bar : steelPoints) {
        sums.plainArea += bar.area;
        sums.weighted.area += n * bar.area;
        sums.weighted.sx += n * bar.x * bar.area;
        sums.weighted.sy += n * bar.y * bar.area;
        sums.weighted.ixx += n * bar.x * bar.x * bar.area;
        sums.weighted.ixy += n * bar.x * bar.y * bar.area;
        sums.weighted.iyy += n * bar.y * bar.y * bar.area;
    }
    return sums;
}

BoundingBox rettangolo_ingombro(const std::vector<Point>& closedPolygon) {
    BoundingBox box; // starts at the origin, so the origin always lies inside it
    for (const Point& p : closedPolygon) {
        box.xmin = std::min(box.xmin, p.x);
        box.xmax = std::max(box.xmax, p.x);
        box.ymin = std::min(box.ymin, p.y);
        box.ymax = std::max(box.ymax, p.y);
    }
    return box;
}

// Seen from an inside point the edges turn through a full 360 degrees, from an outside one through
// 0. The outline must hold at least one point.
bool insideOutline(const std::vector<Point>& closedPolygon, double px, double py) {
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    double total = 0.0; // [degrees]
    double a1 = std::atan2(closedPolygon.front().y - py, closedPolygon.front().x - px) * kDegrees;
    for (std::size_t k = 0; k + 1 < closedPolygon.size(); ++k) {
        const Point& q = closedPolygon[k + 1];
        const double a2 = std::atan2(q.y - py, q.x - px) * kDegrees;
        double delta = a1 - a2;
        // The jump of atan2 at 180 degrees is undone so that each edge counts the short way round:
        // from 170 to -170 the difference 340 becomes -20.
        if (delta < -180.0) delta += 360.0;
        if (delta >= 180.0) delta -= 360.0;
        total += delta;
        a1 = a2;
    }
    // The small margin admits a full turn that rounding leaves just short of 360.
    return std::abs(total) - 360.0 >= -0.0001;
}

FibreGrid seleziona_fibre_poligono(const std::vector<Point>& closedPolygon, const BoundingBox& box,
                                   int divisions) {
    FibreGrid grid;
    grid.divisions = divisions;
    grid.dx = (box.xmax - box.xmin) / divisions;
    grid.dy = (box.ymax - box.ymin) / divisions;
    grid.cellArea = grid.dx * grid.dy;
    grid.columnX.resize(static_cast<std::size_t>(divisions));
    grid.rowY.resize(static_cast<std::size_t>(divisions));
    for (int i = 0; i < divisions; ++i)
        grid.columnX[static_cast<std::size_t>(i)] = box.xmin + (i + 0.5) * grid.dx;
    for (int j = 0; j < divisions; ++j)
        grid.rowY[static_cast<std::size_t>(j)] = box.ymax - (j + 0.5) * grid.dy;

    for (int j = 0; j < divisions; ++j) {
        const double y = grid.rowY[static_cast<std::size_t>(j)];
        int runStart = -1;
        // The extra step at i = divisions counts as outside and closes a run that reaches the last
        // column; the bound is tested first, so columnX is not read past its end. With 8 columns
        // and cells 2, 3, 4 and 7 inside, the row gives runs 2..4 and 7..7.
        for (int i = 0; i <= divisions; ++i) {
            const bool inside =
                i < divisions && insideOutline(closedPolygon, grid.columnX[static_cast<std::size_t>(i)], y);
            if (inside) {
                ++grid.insideCount;
                if (runStart < 0) runStart = i;
            } else if (runStart >= 0) {
                grid.runs.push_back({j, runStart, i - 1});
                runStart = -1;
            }
        }
    }
    grid.hasOutsideCells = grid.insideCount < divisions * divisions;
    // Along a row a linear field has its extremes at the ends of a run, so these points stand for
    // all the inside cells. A run of one cell enters its centre twice.
    for (const CellRun& run : grid.runs) {
        const double y = grid.rowY[static_cast<std::size_t>(run.row)];
        grid.runEnds.push_back({grid.columnX[static_cast<std::size_t>(run.first)], y});
        grid.runEnds.push_back({grid.columnX[static_cast<std::size_t>(run.last)], y});
    }
    return grid;
}

StripSegments suddividi_fibre(const std::vector<Strip>& strips, int divisions) {
    StripSegments segments;
    for (const Strip& strip : strips) {
        const double stepX = (strip.end.x - strip.start.x) / divisions;
        const double stepY = (strip.end.y - strip.start.y) / divisions;
        const double length = std::hypot(strip.end.x - strip.start.x, strip.end.y - strip.start.y);
        const double area = length * strip.thickness / divisions;
        for (int k = 1; k <= divisions; ++k) {
            // Segments sit at their midpoints: a strip from x = 0 to 1000 in 10 parts gives 50,
            // 150, up to 950.
            segments.x.push_back(strip.start.x + (k - 0.5) * stepX);
            segments.y.push_back(strip.start.y + (k - 0.5) * stepY);
            segments.area.push_back(area);
        }
    }
    return segments;
}

SectionGeometry buildGeometry(const InputModel& model, const UltimateValues& ultimate) {
    SectionGeometry g;
    g.segments = suddividi_fibre(model.strips, model.gridDivisions);
    g.steel = proprieta_barre(model.steelPoints);
    g.box = rettangolo_ingombro(model.polygon);
    g.bare = polygonSums(model.polygon);
    if (integratedOverOutline(model.tabella_materiali.concrete())) {
        // A clockwise outline has a negative sum, hence the absolute value.
        g.concreteArea = std::abs(g.bare.area);
    } else {
        g.grid = seleziona_fibre_poligono(model.polygon, g.box, model.gridDivisions);
        g.concreteArea = g.grid.insideCount * g.grid.cellArea;
    }

    g.xc = g.bare.sx / g.bare.area;
    g.yc = g.bare.sy / g.bare.area;
    // Concrete displaced by the bars is not deducted. An outline of 90000 mm2 centred at x = 150
    // with 1000 mm2 of steel at x = 250 weighs 90000 + 10000, so xg = 16000000 / 100000 = 160.
    g.homogenised = g.bare;
    g.homogenised += g.steel.weighted;
    g.xg = g.homogenised.sx / g.homogenised.area;
    g.yg = g.homogenised.sy / g.homogenised.area;

    // The exact outline area and the plain steel area, not the grid area and not n As. Steel that
    // carries no compression adds nothing to the compression bound.
    g.concreteCapacity = ultimate.concreteStress * g.bare.area;
    const double compressedSteel = steelCarriesCompression(model.tabella_materiali.steel()) ? 1.0 : 0.0;
    g.nuPlus = g.concreteCapacity + compressedSteel * g.steel.plainArea * ultimate.steelStress;
    // Concrete adds nothing to the tension bound. With 1800000 N of concrete and 1000 mm2 of steel
    // at 400 N/mm2 the range runs from -400000 to 2200000 N, or to 1800000 N for tension-only
    // steel.
    g.nuMinus = -g.steel.plainArea * ultimate.steelStress;
    return g;
}

} // namespace solver
