/*
 * Combines the applied moments with the eccentric axial force; the result decides on a solver run
 * and, through the group A test, the signs for reading its moments back.
 */
#include "design_moments.h"

namespace tenacor::designer::section {

MomentiProgetto momenti_progetto(double NSd, double eN1, double eN2, double MSd1, double MSd2) {
    return {MSd1 + eN2 * NSd / 1000, MSd2 - eN1 * NSd / 1000};
}

bool gruppo_A(double NSd, const MomentiProgetto& m) {
    if (!(NSd > 0)) return false;
    return (m.M1 < 0 && m.M2 > 0) || (m.M1 > 0 && m.M2 > 0) || (m.M1 < 0 && m.M2 == 0) ||
           (m.M1 == 0 && m.M2 > 0);
}

bool serve_elaboratore(int caso_braccio, const MomentiProgetto& m) {
    const bool senza_distanziale = caso_braccio >= 1 && caso_braccio <= 3;
    return senza_distanziale && (m.M1 != 0 || m.M2 != 0);
}

// With NSd = 10 and m = (1, 2) group A holds, and (1e6, -2e6) N mm comes back as (1, 2) kNm.
MomentiProgetto momenti_da_solutore(double NSd, const MomentiProgetto& m, double M1_Nmm, double M2_Nmm) {
    const double kNm = 1e6; // N mm
    if (gruppo_A(NSd, m)) return {M1_Nmm / kNm, -M2_Nmm / kNm};
    return {-M1_Nmm / kNm, M2_Nmm / kNm};
}

} // namespace tenacor::designer::section
