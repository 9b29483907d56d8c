// How the shear of a group meets each member edge, for the concrete edge check of rod and bar
// groups alike: the lateral edges and the spacing along the edge, the anchors that stand along
// it, the parts of the shear perpendicular and parallel to it and its eccentricity along it.
// Edge 1 and 3 bound direction 1 (spacing s1), edges 2 and 4 direction 2 (spacing s2). Lengths
// in mm, forces in kN.
#pragma once

#include "designer/verification/kernel/computed.h"
#include "designer/verification/kernel/concrete_edge.h"
#include "designer/verification/kernel/simplified_notes.h"

#include <array>
#include <string>

namespace tenacor::designer::verification {

// The shear of the group as the load distribution leaves it, edge by edge.
struct EdgeShears {
    std::array<double, 4> V{};          // shear acting towards edge 1..4
    double V1kN = 0;                    // part perpendicular to edge 1
    double V2kP = 0;                    // part perpendicular to edge 2
    double V1kP = 0;                    // part perpendicular to edge 3
    double V2kN = 0;                    // part perpendicular to edge 4
    std::array<double, 3> V1_rows{};    // direction-1 shear of the anchors of rows 1..3
    std::array<double, 3> V2_columns{}; // direction-2 shear of the anchors of columns 1..3
    std::array<double, 4> dc{};         // offset of the shear towards edge 1..4 along that edge [mm]
};

// The four edges of a layout of n anchors (1, 2, 3, 4, 6 or 8): an edge towards which the group
// has a column or row of several anchors counts them with the spacing along it, and the parallel
// part of its shear is that of the column or row next to it. Not computable for another n.
Computed<std::array<EdgeInput, 4>> edgeInputs(int n, const std::array<double, 4>& c, double s1, double s2,
                                              const EdgeShears& shears);

// The simplified edge resistance holds on the safe side in a narrow, thin member, where the
// design method offers a more precise calculation: at least one lateral edge is given, the
// farther one and the thickness are both below 1.5 c of the governing edge.
bool narrowThinMember(const EdgeInput& governing, double h);

// The note and its clause caption for such a member.
struct NarrowMemberNote {
    std::string note;
    std::string clause;
};
NarrowMemberNote narrowMemberNote(DesignMethod method, bool italian);

} // namespace tenacor::designer::verification
