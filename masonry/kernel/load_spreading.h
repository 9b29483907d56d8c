// Linear spreading of the design actions over one, two or four anchors under a rigid fixture
// (ETAG 029 Annex C, as ETAG 001 Annex C 4.2): the axial force in equal parts plus one couple per
// bending moment, the shears in equal parts plus a torsion share proportional to the distance from
// the centroid of the group.
#pragma once

#include "masonry/kernel/verification_input.h"
#include "masonry/kernel/verification_result.h"

#include <array>

namespace tenacor::masonry::verification {

// kNm, moment about the axis of direction 1 with the eccentric axial force: MSd1 + NSd eN2.
double M1(const Actions& actions);
// kNm, moment about the axis of direction 2 with the eccentric axial force: NSd eN1 - MSd2; a
// positive value raises the tension of the right column.
double M2prime(const Actions& actions);
// kNm, torsion with the eccentric shears: MSd3 + VSd1 eV1 - VSd2 eV2; positive turns the group
// clockwise in the plan.
double Mt(const Actions& actions);

// The forces on each anchor and the acting values of the checks; the unit's length l_b and height
// h_b decide which anchors may stand in one unit. The spacings that the layout uses must be above
// 0 (s1 with two and four anchors, s2 with four).
LoadSpreading spreadLoads(AnchorCount n, double s1, double s2, const MasonryUnit& unit,
                          const Actions& actions);

// kN, the tension (negative when compressed) and the resultant shear of anchors 1 to 4; 0 for an
// anchor that the layout lacks.
std::array<double, 4> anchorTensions(const LoadSpreading& loads);
std::array<double, 4> anchorShears(const LoadSpreading& loads);

} // namespace tenacor::masonry::verification
