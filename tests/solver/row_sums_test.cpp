// The closed-form row sums of the parabola-rectangle concrete against the cell-by-cell sum, on a
// table of sections and a fan of strain planes: both must give the same resultants to rounding.
#include "input_reader.h"
#include "material_laws.h"
#include "section_geometry.h"
#include "strain_plane.h"
#include "test_folder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace elaboratore {
namespace {

// Largest difference of the two sums allowed, as a share of the whole section at fcd (for the
// force) and of that force times the size of the bounding box (for the moments).
constexpr double kRelativeRounding = 1e-12;

struct RowSumCase {
    const char* name;
    std::vector<Point> outline; // closed
    int divisions;
    double ec2;
    double ecu;
};

void PrintTo(const RowSumCase& c, std::ostream* out) {
    *out << c.name;
}

class RowSums : public ::testing::TestWithParam<RowSumCase> {};

TEST_P(RowSums, MatchTheCellSum) {
    const RowSumCase& c = GetParam();
    InputModel model;
    model.polygon = c.outline;
    model.tabella_materiali.concrete().entries = {6.0, c.ec2, 17.0, c.ecu, 0.0, 0.0, 0.0};
    model.tabella_materiali.steel().entries = {3.0, 0.0021, 200000.0, 0.08, 1370.0, 0.0, 0.0};
    model.steelPoints = {{60, 40, 157}, {140, 50, 157}};
    model.gridDivisions = c.divisions;
    const UltimateValues ultimate = ultimateValuesOf(model.tabella_materiali);
    const SectionGeometry geometry = buildGeometry(model, ultimate);
    FibreSection rows(model, geometry, ultimate);
    FibreSection cells(model, geometry, ultimate);
    cells.setRowClosedForm(false);

    const BoundingBox& box = geometry.box;
    const double size = std::hypot(box.xmax - box.xmin, box.ymax - box.ymin);
    const double force_scale = 17.0 * geometry.grid.insideCount * geometry.grid.cellArea;
    int stressed_planes = 0;
    for (const double slope : {0.0, 1e-7, 0.3, -0.45, 1.0, -1.7, 12.0, 999999.0}) {
        for (const double side : {1.0, -1.0}) {
            for (const double curvature : {2e-6, 1.5e-5, 6e-5, 3e-4}) {
                for (int k = 0; k <= 24; ++k) {
                    // Offsets that move the axis across the whole box and a little beyond.
                    const double offset = -1.2 * size + 2.4 * size * k / 24.0;
                    const TrialAxis axis = direzione_asse(slope, offset);
                    double chi_rows = curvature;
                    double chi_cells = curvature;
                    const TrialResult by_rows = rows.evaluate(axis, side, false, chi_rows);
                    const TrialResult by_cells = cells.evaluate(axis, side, false, chi_cells);
                    const double steel = rows.steelStresses()[0] * 157.0 + rows.steelStresses()[1] * 157.0;
                    if (std::abs(by_cells.axial - steel) > 1e-3 * force_scale) ++stressed_planes;
                    EXPECT_NEAR(by_rows.axial, by_cells.axial, kRelativeRounding * force_scale)
                        << slope << " " << side << " " << curvature << " " << offset;
                    EXPECT_NEAR(by_rows.momentX, by_cells.momentX, kRelativeRounding * force_scale * size);
                    EXPECT_NEAR(by_rows.momentY, by_cells.momentY, kRelativeRounding * force_scale * size);
                }
            }
        }
    }
    EXPECT_GT(stressed_planes, 100) << "the fan must cross the concrete, not miss it";
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RowSums,
    ::testing::Values(
        RowSumCase{"Square", {{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}}, 100, 0.002, 0.0035},
        RowSumCase{"WideAwayFromTheOrigin",
                   {{100, 50}, {700, 50}, {700, 250}, {100, 250}, {100, 50}},
                   100,
                   0.002,
                   0.0035},
        RowSumCase{"LShape",
                   {{0, 0}, {400, 0}, {400, 120}, {150, 120}, {150, 500}, {0, 500}, {0, 0}},
                   73,
                   0.002,
                   0.0035},
        RowSumCase{"Triangle", {{0, 0}, {500, 0}, {120, 380}, {0, 0}}, 100, 0.002, 0.0035},
        RowSumCase{"CoarseGrid", {{0, 0}, {250, 0}, {250, 150}, {0, 150}, {0, 0}}, 7, 0.002, 0.0035},
        RowSumCase{"NoPlateau", {{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}}, 100, 0.002, 0.0015},
        RowSumCase{"LongPlateau", {{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}}, 100, 0.0015, 0.01}),
    [](const ::testing::TestParamInfo<RowSumCase>& case_info) { return std::string(case_info.param.name); });

} // namespace
} // namespace elaboratore
