// Load point and the no-tension elastic solution that gives the search its first guess: the
// concrete carries compression only, the steel both signs with the modular ratio.
#pragma once

#include "input_model.h"
#include "section_geometry.h"

namespace elaboratore {

struct ElasticStart {
    double load_x = 0.0; // load point (xN, yN) = centroid of the bare outline + eccentricities as read [mm]
    double load_y = 0.0;
    double ex = 0.0; // eccentricities after the clean-up of nearly uniaxial loads
    double ey = 0.0;
    bool ey_cleared = false;   // |ex/ey| > 60 set ey to 0
    double target_ratio = 0.0; // rho*: ey/ex, 0 when ex is 0
    // Elastic stress plane after the sign reversal: sigma = c0 + a (x - xG) + b (y - yG), > 0 compression.
    double plane_a = 0.0;
    double plane_b = 0.0;
    Point most_compressed;   // P_c, a point of the compressed outline
    Point most_tensioned;    // P_s, a steel point
    double centroid_x = 0.0; // centroid of the last effective (cracked, homogenised) section [mm]
    double centroid_y = 0.0;
    double start_slope = 0.0; // m0 = -ey/ex, 999999 when ex is 0
    double start_angle = 0.0; // theta0 = atan(m0) [degrees]
    int passes = 0;
    bool converged = false;
};

// Clean-up of the eccentricities: a load within 1/60 of an axis is taken as uniaxial.
struct CleanEccentricities {
    double ex = 0.0;
    double ey = 0.0;
    bool ey_cleared = false;
};
[[nodiscard]] CleanEccentricities clean_eccentricities(double ex, double ey);

// mend_small_moment: when the clean-up drops ey, aim the direction search at the load's true
// direction (see the equilibrium search for the target that goes with it).
[[nodiscard]] ElasticStart taglia_poligono_compresso(const InputModel& model, const SectionGeometry& geometry,
                                                     double force_tolerance, bool mend_small_moment);

} // namespace elaboratore
