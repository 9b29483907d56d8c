// Whether a state of the search balances the load: the axial force, the direction of the resultant
// moment and, in mode 2, the moment itself. Only a state that passes every test is written.
#pragma once

#include "elastic_start.hpp"
#include "equilibrium_search.hpp"
#include "input_model.hpp"

namespace elaboratore {

// The moment band of mode 2. The written state never carries less than the target moment (a
// shortfall below the force tolerance counts as reached, the test by which the passes themselves
// stop), and at most 1 % more: the anchor tensions follow the moment, so a shortfall would be
// unsafe and a larger excess would load the anchors with a moment nobody applied.
inline constexpr double kMomentExcess = 0.01;

enum class MomentPlace {
    below,      // short of the target
    within,     // in the band
    above,      // beyond the band
    wrong_sign, // bending the other way
};
[[nodiscard]] MomentPlace place_moment(double moment, double target, double force_tolerance);

struct EquilibriumVerdict {
    bool axial = false;     // |N_res - N| < tolN
    bool direction = false; // |rho - rho*| < tolM, signed
    bool moment = false;    // mode 2: the compared moment in the band (always true in mode 1)
    bool strains = false;   // every fibre within its ultimate strain
    [[nodiscard]] bool balanced() const { return axial && direction && moment && strains; }
};

[[nodiscard]] EquilibriumVerdict check_equilibrium(const SearchOutcome& outcome, const ElasticStart& start,
                                                   const SearchSettings& settings, int mode);

// The sign that the moment of the eccentric axial force takes about the axis the target refers to
// (axis 1 when ey is given, else axis 2): that of N ey, or of N ex, with N compression positive (a
// nil N counts as compression). A target of the other sign asks for the section to bend against
// its own load, which no plane of the search can give.
[[nodiscard]] bool target_follows_load(const InputModel& model);

} // namespace elaboratore
