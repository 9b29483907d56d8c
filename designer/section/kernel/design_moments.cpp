/*
 * Turns force, eccentricities and moments into two design moments, which then settle both whether
 * the solver runs and which sign flip brings its answer back.
 */
#include "designer/section/kernel/design_moments.h"

namespace tenacor::designer::section {

// NSd = 10 kN at eN1 = eN2 = 50 mm adds 0.5 kNm to MSd1 and takes 0.5 kNm from MSd2.
DesignMoments designMoments(double NSd, double eN1, double eN2, double MSd1, double MSd2) {
    return {MSd1 + eN2 * NSd / 1000, MSd2 - eN1 * NSd / 1000};
}

bool isGroupA(double NSd, const DesignMoments& m) {
    if (!(NSd > 0)) return false;
    return (m.M1 < 0 && m.M2 > 0) || (m.M1 > 0 && m.M2 > 0) || (m.M1 < 0 && m.M2 == 0) ||
           (m.M1 == 0 && m.M2 > 0);
}

bool needsSolver(int caso_braccio, const DesignMoments& m) {
    const bool withoutStandOff = caso_braccio >= 1 && caso_braccio <= 3;
    return withoutStandOff && (m.M1 != 0 || m.M2 != 0);
}

DesignMoments momentsFromSolver(double NSd, const DesignMoments& m, double M1_Nmm, double M2_Nmm) {
    const double kNm = 1e6; // N mm
    if (isGroupA(NSd, m)) return {M1_Nmm / kNm, -M2_Nmm / kNm};
    return {-M1_Nmm / kNm, M2_Nmm / kNm};
}

} // namespace tenacor::designer::section
