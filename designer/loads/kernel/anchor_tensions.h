// The tension of every anchor of the group [kN, tension positive], and what the tension checks need
// of its tensioned part.
#pragma once

#include "designer/loads/kernel/anchor_grid.h"

#include <span>

namespace tenacor::designer::loads {

// The axial force and the moments that load the group.
struct AxialActions {
    double NSd = 0;  // kN, tension positive
    double eN1 = 0;  // mm
    double eN2 = 0;  // mm
    double MSd1 = 0; // kNm
    double MSd2 = 0; // kNm
};

// A plate without stand-off that carries no moment: every anchor takes N_Sd / n of a tension, and
// nothing of a compression, which the plate bears on the concrete (ETAG 001 Annex C 4.2.1 c).
NodeValues uniformTensions(const GroupFrame& f, double NSd);

// The tensions of the section solver: the stress sigma_k of steel point k [N/mm², compression
// positive, as the solver writes it] over the stressed cross-section `area` of one rod [mm²] gives
// T = area (-sigma_k) / 1000 [kN] on the node that holds point k.
NodeValues solverTensions(const GroupFrame& f, std::span<const double> stresses, double area, bool groupA);

// The linear distribution of a stand-off plate: N_Sd / n plus the share of each moment, equal on
// every anchor of one side of the centre line and none on the line itself. The plate stands on its
// rods, not on the concrete, so a rod takes compression as well as tension. A single row takes no
// moment about axis 1, a single column none about axis 2.
NodeValues linearTensions(const GroupFrame& f, const AxialActions& a);

// The total moments that the group has no lever for, so that the linear distribution gives them to
// no anchor: M1 = M_Sd,1 + N_Sd e_N,2 on a single row (or rows that coincide), M2 = M_Sd,2 - N_Sd e_N,1
// on a single column (or columns that coincide).
struct MomentsWithoutLever {
    bool M1 = false;
    bool M2 = false;
    bool any() const { return M1 || M2; }
};
MomentsWithoutLever momentsWithoutLever(const GroupFrame& f, const AxialActions& a);

// The tensioned part of the group: an anchor counts when its tension is above 0.
struct TensionedGroup {
    double NhSd = 0; // tension of the most loaded anchor, 0 when none is in tension [kN]
    int nt = 0;      // number of tensioned anchors
    double NgSd = 0; // sum of their tensions [kN]
    double ec1 = 0;  // x_T - x_N: centroid of the tensioned anchors less their resultant [mm]
    double ec2 = 0;  // y_T - y_N [mm]
};
TensionedGroup tensionedGroup(const GroupFrame& f, const NodeValues& N);

} // namespace tenacor::designer::loads
