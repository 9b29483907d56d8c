// The load distribution of a group of threaded rods: from the design actions and the geometry to the
// tension and shear of every anchor, the tensioned part of the group, the shear of the group and the
// shear towards each edge.
#pragma once

#include "designer/loads/kernel/anchor_grid.h"
#include "designer/loads/kernel/anchor_shears.h"
#include "designer/loads/kernel/anchor_tensions.h"

#include <span>

namespace tenacor::designer::loads {

// How the anchors get their tension: a plate without stand-off (lever-arm cases 1 to 3) from the
// section solver when it carries a moment, the moment of the eccentric axial force included, else
// the uniform share; a stand-off plate (cases 4, 5, or none chosen) by the linear distribution.
enum class TensionMethod { Uniform, Solver, Linear };
TensionMethod tensionMethod(int leverArmCase, const AxialActions& a);

struct DistributionInput {
    int n = 0;     // anchors: 1, 2, 3, 4, 6 or 8
    double s1 = 0; // mm
    double s2 = 0; // mm
    int leverArmCase = 0;
    AxialActions axial;
    ShearActions shear;
};

// The solver's stresses of the steel points, with the rod's stressed cross-section [mm²].
struct SolverResult {
    std::span<const double> stresses;
    double area = 0;
};

struct Distribution {
    GroupFrame frame;
    TensionMethod method = TensionMethod::Linear;
    NodeValues Nanc{}; // kN, tension positive
    NodeValues Vanc{}; // kN
    TensionedGroup tension;
    AnchorShears shears;
    // No anchor in tension and none in shear: the group cannot be verified, and the shear of the
    // group and of the edges is not worked out.
    bool compressedGroup = false;
    double VhSd = 0; // shear of the most loaded anchor [kN]
    GroupShear group;
    EdgeShears edges;
};

// The whole distribution; `solver` gives the tensions when the method is Solver.
Distribution distribute(const DistributionInput& in, const SolverResult& solver);

} // namespace tenacor::designer::loads
