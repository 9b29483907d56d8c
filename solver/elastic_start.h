// Load point and the no-tension elastic solution that gives the search its first guess: the
// concrete carries compression only, the steel both signs with the modular ratio.
#pragma once

#include "input_model.h"
#include "section_geometry.h"

namespace solver {

struct ElasticStart {
    double loadX = 0.0; // load point (xN, yN) = centroid of the bare outline + eccentricities as read [mm]
    double loadY = 0.0;
    double ex = 0.0; // eccentricities after the clean-up of nearly uniaxial loads
    double ey = 0.0;
    bool eyCleared = false;   // |ex/ey| > 60 set ey to 0
    double targetRatio = 0.0; // rho*: ey/ex, 0 when ex is 0
    // Elastic stress plane after the sign reversal: sigma = c0 + a (x - xG) + b (y - yG), > 0 compression.
    double planeA = 0.0;
    double planeB = 0.0;
    Point mostCompressed;   // P_c, a point of the compressed outline
    Point mostTensioned;    // P_s, a steel point
    double centroidX = 0.0; // centroid of the last effective (cracked, homogenised) section [mm]
    double centroidY = 0.0;
    double startSlope = 0.0; // m0 = -ey/ex, 999999 when ex is 0
    double startAngle = 0.0; // theta0 = atan(m0) [degrees]
    int passes = 0;
    bool converged = false;
};

// Clean-up of the eccentricities: a load within 1/60 of an axis is taken as uniaxial.
struct CleanEccentricities {
    double ex = 0.0;
    double ey = 0.0;
    bool eyCleared = false;
};
[[nodiscard]] CleanEccentricities cleanEccentricities(double ex, double ey);

// mendSmallMoment: when the clean-up drops ey, aim the direction search at the load's true
// direction (see the equilibrium search for the target that goes with it).
[[nodiscard]] ElasticStart taglia_poligono_compresso(const InputModel& model, const SectionGeometry& geometry,
                                                     double forceTolerance, bool mendSmallMoment);

} // namespace solver
