// Whether a state of the search balances the load: the axial force, the direction of the resultant
// moment and, in mode 2, the moment itself and the whole moment vector. Only a state that passes
// every test is written.
#pragma once

#include "elastic_start.h"
#include "equilibrium_search.h"
#include "input_model.h"

namespace solver {

// The moment band of mode 2. The written state never carries less than the target moment (a
// shortfall below the force tolerance counts as reached, the test by which the passes themselves
// stop), and at most 1 % more: the anchor tensions follow the moment, so a shortfall would be
// unsafe and a larger excess would load the anchors with a moment nobody applied.
inline constexpr double kMomentExcess = 0.01;

enum class MomentPlace {
    below,     // short of the target
    within,    // in the band
    above,     // beyond the band
    wrongSign, // bending the other way
};
[[nodiscard]] MomentPlace placeMoment(double moment, double target, double forceTolerance);

// The target on the compared axis (the search's own: axis 2 for a load along x, with the target
// carried over when the clean-up dropped ey) and the other moment from the load's ratio rho*, in
// the search's convention: rho* = M1/M2 when ex != 0 (so M2 = M1/rho* on axis 1, M1 = rho* M2 on
// axis 2), rho* = M2/M1 = 0 when ex = 0 (so M2 = 0).
[[nodiscard]] MomentVector targetMomentVector(int selectedAxis, double selectedTarget,
                                              const ElasticStart& start);

// The moment vector of the load itself, before any clean-up of nearly uniaxial eccentricities:
// the target moment T on axis 1 when ey is given, with M2 = T ex / ey in the load's own ratio;
// (0, T) for a load along x alone. The written state must carry this vector.
[[nodiscard]] MomentVector loadMomentVector(const InputModel& model);

// The ratio tolerance 500 tol steers the search, but on its own it lets the moment vector turn far
// from the load (the ratio 0.6 met at 0.73 gives an anchor 10 % less tension) while the moment on
// the compared axis still sits in its band. The written state must also carry the target vector,
// both components, within 1 % of its length: |M - M*| <= 0.01 |M*|. A share alone vanishes with
// the moment: a load of a few newton-metres beside a real axial force (the rounding of a load
// combination) would have to be met to a fraction of a newton-metre, finer than the curvature
// steps can go. So the miss may also reach `floor` [Nmm], the moment of the force tolerance over
// one millimetre: an error that no anchor spacing turns into a force the accepted axial residual
// does not already exceed. Real moments keep the 1 % band, which is the larger.
inline constexpr double kVectorShare = 0.01;
[[nodiscard]] bool momentVectorReached(double m1, double m2, const MomentVector& target, double floor = 0.0);

// The absolute floor of the moment tests [Nmm]: the force tolerance tolN [N] over 1 mm.
inline constexpr double kMomentFloorLever = 1.0; // [mm]
[[nodiscard]] inline double momentFloor(double forceTolerance) {
    return forceTolerance * kMomentFloorLever;
}

struct EquilibriumVerdict {
    bool axial = false;     // |N_res - N| < tolN
    bool direction = false; // |rho - rho*| < tolM, signed
    bool moment = false;    // mode 2: the compared moment in the band (always true in mode 1)
    bool vector = false;    // mode 2: (M1, M2) within 1 % of the target vector (always true in mode 1)
    bool strains = false;   // every fibre within its ultimate strain
    [[nodiscard]] bool balanced() const { return axial && direction && moment && vector && strains; }
};

[[nodiscard]] EquilibriumVerdict checkEquilibrium(const SearchOutcome& outcome, const ElasticStart& start,
                                                  const SearchSettings& settings, int mode);

// The sign that the moment of the eccentric axial force takes about the axis the target refers to
// (axis 1 when ey is given, else axis 2): that of N ey, or of N ex, with N compression positive (a
// nil N counts as compression). A target of the other sign asks for the section to bend against
// its own load, which no plane of the search can give.
[[nodiscard]] bool targetFollowsLoad(const InputModel& model);

} // namespace solver
