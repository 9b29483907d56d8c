#include "designer/section/kernel/solver_load.h"

#include "common/number_text.h"

#include <cmath>

namespace tenacor::designer::section {

namespace {

// A number as the solver reads it back from the file.
double asWritten(double value) {
    return common::pointValue(common::pointText(value));
}

} // namespace

SolverLoad solverLoad(double NSd, const DesignMoments& m) {
    // The solver counts compression positive and in N. A zero force cannot be a divisor of the
    // eccentricities, so the solver gets a token 1 N of compression and the moments themselves as
    // offsets.
    SolverLoad load;
    load.N = NSd == 0 ? 1 : asWritten(NSd * -1 * 1000);
    if (NSd == 0) {
        // The token force is a compression: the plain orientation with it turns M1 round, so
        // that the bending puts the tension on the same anchors as the target moment does.
        load.ex = m.M2;
        load.ey = -m.M1;
    } else if (isGroupA(NSd, m)) {
        load.ex = m.M2 / NSd;
        load.ey = -m.M1 / NSd;
    } else {
        load.ex = -m.M2 / NSd;
        load.ey = m.M1 / NSd;
    }
    load.ex = asWritten(load.ex);
    load.ey = asWritten(load.ey);
    return load;
}

SolverLoadFault solverLoadFault(const SolverLoad& load) {
    if (load.N != 0 && std::fabs(load.N) < solverSmallestForce) return SolverLoadFault::forceTooSmall;
    if (!(std::fabs(load.ex) <= solverLargestEccentricity && std::fabs(load.ey) <= solverLargestEccentricity))
        return SolverLoadFault::eccentricityTooLarge;
    return SolverLoadFault::none;
}

} // namespace tenacor::designer::section
