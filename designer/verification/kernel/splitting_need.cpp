/*
 * Decides in a fixed order: reinforcement, then a missing c_cr,sp, then the geometry. The waiver
 * text follows from that decision and is empty for a required check.
 */
#include "designer/verification/kernel/splitting_need.h"

#include <algorithm>
#include <cmath>

namespace tenacor::designer::verification {

Computed<SplittingNeed> splittingNeed(const SplittingNeedInput& in) {
    // Tested before c_cr,sp is looked at, so this waiver holds even without that value.
    if (in.cracked && in.crackControlReinforcement) return SplittingNeed::WaivedByReinforcement;
    if (!in.c_cr_sp) return missing("c_cr,sp");
    // A c_cr,sp of 100 mm gives a limit of 120 mm: edges of 120 and 0 pass, one of 119 makes the
    // check required.
    const double c_lim = splittingEdgeFactor * std::abs(*in.c_cr_sp);
    const bool edgesFar =
        std::all_of(in.c.begin(), in.c.end(), [&](double c) { return c == 0 || c >= c_lim; });
    // Needed as well as the edges: a group without edges still requires the check when the member
    // is thin.
    const bool thickEnough = in.h >= splittingThicknessFactor * in.h_min;
    return edgesFar && thickEnough ? SplittingNeed::WaivedByGeometry : SplittingNeed::Required;
}

std::string splittingWaiverReason(SplittingNeed need, bool italian) {
    switch (need) {
    case SplittingNeed::WaivedByGeometry:
        return italian ? "Bordi oltre 1,2 c_cr,sp ed elemento di spessore almeno 2 h_min"
                       : "Edges beyond 1.2 c_cr,sp and member at least 2 h_min thick";
    case SplittingNeed::WaivedByReinforcement:
        return italian ? "Calcestruzzo fessurato con armatura per controllare la fessurazione"
                       : "Cracked concrete with reinforcement to control cracking";
    case SplittingNeed::Required: break;
    }
    return {};
}

} // namespace tenacor::designer::verification
