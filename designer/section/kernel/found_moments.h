// The moments of the state the solver hands on, read back from its "mom.out", and the test that
// they are the moments applied. The solver holds the direction of the moment loosely, so a state
// it accepts may carry a moment vector turned away from the applied one, and the anchors then get
// the tensions of a load nobody applied; the designer verifies nothing on such a state.
#pragma once

#include "designer/section/kernel/design_moments.h"
#include "designer/section/kernel/solver_input_file.h"

#include <optional>
#include <string_view>

namespace tenacor::designer::section {

// M1 and M2 of one row of "mom.out", in the solver's frame: N mm, compression positive.
struct SolverMoments {
    double M1 = 0;
    double M2 = 0;
};

// The moments of the final state: the first two fields of the file's last row. That row is the
// last pass, whose plane gave the stresses of "cur.out": a row of 8 fields of 26 characters and
// 3 of 10 for the concrete laws 1 to 6, a row of 3 fields of 14 characters (after the summary of
// the largest pass) for the laws 7 and 8. Nothing when the file holds no such row or a field is
// not a finite number.
std::optional<SolverMoments> finalMoments(std::string_view text);

// How far the found moment vector may lie from the applied one, as a share of the applied
// resultant: 1 %. The solver writes a state only when its moment on the target's axis lies from
// the target to 1 % above it, so a state in the applied direction passes with all of that band;
// anything further has been turned or scaled beyond what the solver itself accepts, and the anchor
// tensions, which follow the moment nearly in proportion, could come out short by as much.
inline constexpr double momentTolerance = 0.01;

// A share alone vanishes with the moment: a few newton-metres beside a real axial force (the
// rounding of a load combination) would have to be met to a fraction of a newton-metre. The solver
// meets the axial force to 0.001 of the load, never less than 0.001 of the rods' force; this test
// allows that force over one millimetre, with the rods' force taken as the section's tension range.
// An anchor feels such a miss as a force far below the axial tolerance. In kNm; from |NSd| alone
// when the section's range is not known.
double smallestOffset(const std::optional<AxialRange>& range, double NSd);

// |found - applied| <= max(1 % |applied|, smallestOffset), both in the design frame; false for
// anything not finite and for a nil applied moment, which never goes to the solver.
bool momentsReached(const DesignMoments& applied, const DesignMoments& found, double smallestOffset = 0);

} // namespace tenacor::designer::section
