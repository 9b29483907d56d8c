// Section and load description read from "1.in": the whole input of one solver run.
#pragma once

#include <array>
#include <vector>

namespace solver {

// Fixed capacities of the section tables; the reader rejects anything larger.
inline constexpr int kMaxPolygonPoints = 100; // closing point included, so at most 99 vertices
inline constexpr int kMaxVertices = kMaxPolygonPoints - 1;
inline constexpr int kMaxSteelPoints = 100;
inline constexpr int kMaxStrips = 100;
inline constexpr int kMaxGridDivisions = 100;

// One material row: entry 1 is the law type, entries 2-7 its strains, strengths and moduli.
struct MaterialRow {
    std::array<double, 7> entries{};

    [[nodiscard]] double type() const { return entries[0]; }
    // Entry by its 1-based number, as the law tables count them.
    [[nodiscard]] double entry(int number) const { return entries[static_cast<std::size_t>(number - 1)]; }
    double& entry(int number) { return entries[static_cast<std::size_t>(number - 1)]; }
};

// Rows 1 (concrete), 4 (steel) and 6 (strip material) are filled; the others stay zero.
struct MaterialTable {
    std::array<MaterialRow, 6> rows{};

    [[nodiscard]] const MaterialRow& row(int number) const {
        return rows[static_cast<std::size_t>(number - 1)];
    }
    MaterialRow& row(int number) { return rows[static_cast<std::size_t>(number - 1)]; }
    [[nodiscard]] const MaterialRow& concrete() const { return row(1); }
    [[nodiscard]] const MaterialRow& steel() const { return row(4); }
    [[nodiscard]] const MaterialRow& strip() const { return row(6); }
    MaterialRow& concrete() { return row(1); }
    MaterialRow& steel() { return row(4); }
    MaterialRow& strip() { return row(6); }
};

struct Point {
    double x = 0.0; // [mm]
    double y = 0.0; // [mm]
};

struct SteelPoint {
    double x = 0.0;    // [mm]
    double y = 0.0;    // [mm]
    double area = 0.0; // [mm2]
};

// A straight band of strengthening material (thickness and end points).
struct Strip {
    double thickness = 0.0; // [mm]
    Point start;
    Point end;
};

struct InputModel {
    double axialForce = 0.0;    // N [N], compression positive
    double ex = 0.0;            // load eccentricity along x (offset, direction and ratio)
    double ey = 0.0;            // load eccentricity along y
    std::vector<Point> polygon; // nv + 1 points, the last one repeating the first
    MaterialTable tabella_materiali;
    std::vector<SteelPoint> steelPoints;
    int stripSwitch = 0; // 1: the strips take part in the sums and in the curvature limit
    std::vector<Strip> strips;
    double tolerance = 0.0;    // relative tolerance
    int gridDivisions = 0;     // nd, cells per side of the fibre grid
    int modo_analisi = 0;      // 1 resisting moment, 2 stepping to the target moment, 3 resistance domain
    double targetMoment = 0.0; // [Nmm]

    [[nodiscard]] int vertexCount() const { return static_cast<int>(polygon.size()) - 1; }
};

} // namespace solver
