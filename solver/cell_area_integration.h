// The concrete integrated over the whole area of its cells, not sampled at their centres. Along a
// strain plane every branch of a polynomial law is a polynomial of x and y, so the integral over
// the part of a cell rectangle where the branch holds (the rectangle cut by two lines of equal
// strain) is exact. Where the compressed zone is one or two cells deep, the centres give the
// concrete's force in steps of a row while the plate's own force grows smoothly with the plane.
#pragma once

#include "material_laws.h"
#include "section_geometry.h"

#include <vector>

namespace elaboratore {

// Resultants of the concrete over the cells, about the coordinate origin.
struct ConcreteResultants {
    double force = 0.0;   // integral of sigma [N], compression positive
    double momentX = 0.0; // integral of sigma y [Nmm]
    double momentY = 0.0; // integral of sigma x [Nmm]
};

// The integral over the rectangles of the grid's runs (a run's cells side by side make one
// rectangle) of the law given by its branches, under the plane eps = eps0 + kx x + ky y.
[[nodiscard]] ConcreteResultants integrateOverCellAreas(const FibreGrid& grid, double eps0, double kx,
                                                        double ky, const std::vector<LawBranch>& branches);

} // namespace elaboratore
