// The two design moments of a base plate under the axial force and its eccentricities, and the
// orientation in which the section solver is given them. The stresses that come back are mapped
// to the anchors with the same orientation rule, so the two ends must keep using these functions.
#pragma once

namespace tenacor::designer::section {

struct MomentiProgetto {
    double M1 = 0; // about axis 1, kNm
    double M2 = 0; // about axis 2, kNm
};

// M1 = MSd1 + eN2 NSd / 1000 and M2 = MSd2 - eN1 NSd / 1000: the moment of the eccentric axial
// force is added about axis 1 and taken off about axis 2. NSd in kN (tension positive), the
// eccentricities in mm, the moments in kNm.
MomentiProgetto momenti_progetto(double NSd, double eN1, double eN2, double MSd1, double MSd2);

// Group A: a tension with the moments in one of the four sign pairs (M1 < 0, M2 > 0),
// (M1 > 0, M2 > 0), (M1 < 0, M2 = 0), (M1 = 0, M2 > 0). The solver is then given the load mirrored
// through the centre of the group, and its stresses belong to the mirrored anchors.
bool gruppo_A(double NSd, const MomentiProgetto& m);

// The solver is needed for a plate without stand-off (lever-arm cases 1 to 3) that carries a
// moment.
bool serve_elaboratore(int caso_braccio, const MomentiProgetto& m);

} // namespace tenacor::designer::section
