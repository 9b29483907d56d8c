// Section properties and the fibre grid: polygon and steel sums, the regular grid of concrete
// cells whose centre lies inside the outline (for a concrete law that is not integrated exactly over
// the outline), the strip segments and the ultimate axial range.
// Everything here is built once per run; the search only reads it.
#pragma once

#include "input_model.h"
#include "material_laws.h"

#include <vector>

namespace solver {

// Modular ratio of steel to concrete in the homogenised elastic section.
inline constexpr int kModularRatio = 10;

// Area integrals of a plane figure about the coordinate origin.
struct AreaSums {
    double area = 0.0; // [mm2]
    double sx = 0.0;   // integral of x [mm3]
    double sy = 0.0;   // integral of y [mm3]
    double ixx = 0.0;  // integral of x^2 [mm4] (not the second moment about the x axis)
    double iyy = 0.0;  // integral of y^2 [mm4]
    double ixy = 0.0;  // integral of x y [mm4]

    AreaSums& operator+=(const AreaSums& other);
};

// Sums of a closed polygon (last point repeating the first); a clockwise outline gives negative sums.
[[nodiscard]] AreaSums polygonSums(const std::vector<Point>& closedPolygon);

struct SteelSums {
    double plainArea = 0.0; // As [mm2]
    AreaSums weighted;      // n As, n S, n I with the modular ratio
};
[[nodiscard]] SteelSums proprieta_barre(const std::vector<SteelPoint>& steelPoints);

struct BoundingBox {
    double xmin = 0.0;
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;
};
// Box of the outline, widened so that it also holds the coordinate origin.
[[nodiscard]] BoundingBox rettangolo_ingombro(const std::vector<Point>& closedPolygon);

// Row-wise run of cells inside the outline: row j (0-based from the top edge), columns
// first..last (0-based, inclusive).
struct CellRun {
    int row = 0;
    int first = 0;
    int last = 0;
};

// The concrete fibres: an nd x nd grid of equal cells over the bounding box, kept as runs of the
// cells whose centre passes the inside test.
struct FibreGrid {
    int divisions = 0;
    double dx = 0.0;             // [mm]
    double dy = 0.0;             // [mm]
    double cellArea = 0.0;       // dA [mm2]
    std::vector<double> columnX; // centre x of column i = xmin + (i + 0.5) dx
    std::vector<double> rowY;    // centre y of row j = ymax - (j + 0.5) dy (rows count downward)
    std::vector<CellRun> runs;
    int insideCount = 0;          // Nc
    bool hasOutsideCells = false; // outside cells sit at distance 0 from every trial axis
    std::vector<Point> runEnds;   // first and last centre of every run: the extremes of any linear field
};

// Inside test by the sum of the angles that the outline edges subtend at the point.
[[nodiscard]] bool insideOutline(const std::vector<Point>& closedPolygon, double px, double py);
[[nodiscard]] FibreGrid seleziona_fibre_poligono(const std::vector<Point>& closedPolygon,
                                                 const BoundingBox& box, int divisions);

// Strip segments, flattened over all strips.
struct StripSegments {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> area; // [mm2] each
};
[[nodiscard]] StripSegments suddividi_fibre(const std::vector<Strip>& strips, int divisions);

struct SectionGeometry {
    AreaSums bare;   // the outline alone
    double xc = 0.0; // centroid of the bare outline [mm]: load point and reported moments
    double yc = 0.0;
    SteelSums steel;
    AreaSums homogenised; // outline + n steel
    double xg = 0.0;      // homogenised centroid [mm]
    double yg = 0.0;
    BoundingBox box;
    // The cells sample the concrete of a law that is not polynomial on its branches (law 8); for
    // every other law the concrete is integrated over the outline and the grid stays empty.
    FibreGrid grid;
    // The concrete's area as its integration sees it [mm2]: |Ac|, or Nc dA of the cells.
    double concreteArea = 0.0;
    StripSegments segments;
    double concreteCapacity = 0.0; // Nc,max = fu,c Ac [N]
    double nuPlus = 0.0;           // Nu+ = fu,c Ac + As fu,s [N]; fu,c Ac for tension-only steel
    double nuMinus = 0.0;          // Nu- = -As fu,s [N]
};

[[nodiscard]] SectionGeometry buildGeometry(const InputModel& model, const UltimateValues& ultimate);

} // namespace solver
