// The concrete integrated exactly over the outline of the section. Under a strain plane the law's
// branches hold between lines of equal strain (eps = 0, eps_c2, eps_cu), so the outline cut by
// those lines falls into polygons on each of which the stress is a polynomial of x and y of
// degree at most 2; its integrals, and those of its first moments, follow in closed form from the
// polygon's vertices (Green's theorem). The outline may be convex or not.
#pragma once

#include "input_model.h"
#include "material_laws.h"

#include <vector>

namespace solver {

// Resultants of the concrete, about the coordinate origin.
struct ConcreteResultants {
    double force = 0.0;   // integral of sigma [N], compression positive
    double momentX = 0.0; // integral of sigma y [Nmm]
    double momentY = 0.0; // integral of sigma x [Nmm]
};

class OutlineIntegration {
public:
    // The closed outline (last point repeating the first), in either orientation; it must not
    // cross itself.
    explicit OutlineIntegration(const std::vector<Point>& closedPolygon);

    // The integral over the outline of the law given by its branches (ordered by strain, without
    // overlap, each holding for low < eps <= high) under eps = eps0 + kx x + ky y. Allocates
    // nothing: the pieces are cut in storage made with the outline.
    [[nodiscard]] ConcreteResultants integrate(double eps0, double kx, double ky,
                                               const std::vector<LawBranch>& branches);

private:
    struct Vertex {
        double x = 0.0; // about the reference point [mm]
        double y = 0.0;
        double strain = 0.0;
    };
    // Cuts `in` along the line eps = level into the part at or below it and the part at or above it;
    // an outline wholly on the level goes below, since a branch holds up to its upper end.
    // Either part may be left out (nullptr).
    static void split(const std::vector<Vertex>& in, double level, std::vector<Vertex>* below,
                      std::vector<Vertex>* above);
    static void addBranch(const std::vector<Vertex>& piece, const LawBranch& branch, double kx, double ky,
                          ConcreteResultants& sums);

    std::vector<Point> corners_; // the vertices about the reference point, without the closing repeat
    double xr_ = 0.0;            // the reference point: the middle of the outline's box [mm]
    double yr_ = 0.0;
    double orientation_ = 1.0; // -1 for a clockwise outline
    std::vector<Vertex> rest_;
    std::vector<Vertex> piece_;
    std::vector<Vertex> above_;
};

} // namespace solver
