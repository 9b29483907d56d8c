// The shear of every anchor under the two design shears and the torsion of the group, the shear of
// the whole group, and the shear towards each member edge. Direction 1 is that of s1 and V_Sd,1,
// direction 2 that of s2 and V_Sd,2; a positive component in direction 1 pushes towards edge 3, a
// negative one towards edge 1; a positive one in direction 2 towards edge 2, a negative one towards
// edge 4.
#pragma once

#include "designer/loads/kernel/anchor_grid.h"

#include <optional>

namespace tenacor::designer::loads {

struct ShearActions {
    double VSd1 = 0; // kN
    double VSd2 = 0; // kN
    double eV1 = 0;  // mm
    double eV2 = 0;  // mm
    double MSd3 = 0; // torsion, kNm
};

// Shear components and resultant of every anchor [kN]: an equal share of each shear and a share of
// the torsion T = M_Sd,3 + V_Sd,1 e_V,1 - V_Sd,2 e_V,2 proportional to the distance from the centre,
// perpendicular to it.
struct AnchorShears {
    NodeValues V1{};
    NodeValues V2{};
    NodeValues V{}; // never negative
};
AnchorShears anchorShears(const GroupFrame& f, const ShearActions& a);

// The shear of the whole group.
struct GroupShear {
    double VTOTk = 0; // resultant, with the sign of the direction-2 total (direction 1 when that is 0)
    // Angle of the resultant from direction 2, atan(sum V1 / sum V2) in (-pi/2, pi/2]; defined for every
    // pair of totals: pi/2 for a shear in direction 1 alone, 0 for none.
    double alfa = 0;
    std::array<double, 3> V1kr{}; // sums of the direction-1 components of rows 1 to 3
    std::array<double, 3> V2kc{}; // sums of the direction-2 components of columns 1 to 3
    // |VTOTk| when no anchor's shear acts against another's: the group shear of pry-out.
    std::optional<double> VgSd_pryout;
};
GroupShear groupShear(const GroupFrame& f, const AnchorShears& s);

// Whether the shears of the anchors all act one way: the direction-1 components of all anchors
// share one sign and so do the direction-2 components (0 goes with either sign; nodes without an
// anchor hold 0). Only then may pry-out rate the group as a whole: where a component of one anchor
// acts against the same component of another, the two cancel in the group's resultant (a torsion
// moment on two anchors leaves a resultant of 0) and each anchor must be rated alone.
bool shearsActOneWay(const NodeValues& V1, const NodeValues& V2);

// The shear towards each edge, for the concrete-edge check.
struct EdgeShears {
    double V1kP = 0, V1kN = 0, V2kP = 0, V2kN = 0; // sums of the components towards edges 3, 1, 2, 4
    std::array<double, 4> dc{}; // edges 1 to 4: eccentricity of that sum from the centre, along the edge [mm]
    std::array<double, 4> VTOTc{}; // edges 1 to 4: with the parallel shear of the nearest row or column [kN]
};
EdgeShears edgeShears(const GroupFrame& f, const AnchorShears& s, const GroupShear& g);

} // namespace tenacor::designer::loads
