// The two design moments of a base plate under the axial force and its eccentricities, and the
// orientation in which the section solver is given them. The stresses that come back are mapped
// to the anchors with the same orientation rule, so the two ends must keep using these functions.
#pragma once

namespace tenacor::designer::section {

struct DesignMoments {
    double M1 = 0; // about axis 1, kNm
    double M2 = 0; // about axis 2, kNm
};

// The design actions of a run, read once from the input window: the axial force, its
// eccentricities and the two moments.
struct DesignActions {
    double NSd = 0;            // kN, tension positive
    double eN1 = 0, eN2 = 0;   // mm
    double MSd1 = 0, MSd2 = 0; // kNm
};

// M1 = MSd1 + eN2 NSd / 1000 and M2 = MSd2 - eN1 NSd / 1000: the moment of the eccentric axial
// force is added about axis 1 and taken off about axis 2. NSd in kN (tension positive), the
// eccentricities in mm, the moments in kNm.
DesignMoments designMoments(double NSd, double eN1, double eN2, double MSd1, double MSd2);
inline DesignMoments designMoments(const DesignActions& a) {
    return designMoments(a.NSd, a.eN1, a.eN2, a.MSd1, a.MSd2);
}

// Group A: a tension with the moments in one of the four sign pairs (M1 < 0, M2 > 0),
// (M1 > 0, M2 > 0), (M1 < 0, M2 = 0), (M1 = 0, M2 > 0). The solver is then given the load mirrored
// through the centre of the group, and its stresses belong to the mirrored anchors.
bool isGroupA(double NSd, const DesignMoments& m);

// The solver is needed for a plate without stand-off (lever-arm cases 1 to 3) that carries a
// moment.
bool needsSolver(int caso_braccio, const DesignMoments& m);

// The moments of a state that the solver found, M1 and M2 of its own frame in N mm (compression
// positive, about the centroid of the outline), brought back to the design moments in kNm, for
// the design whose axial force NSd and moments m were written.
//
// The solver measures M1 = sum of sigma A (y - yc) and M2 = sum of sigma A (x - xc); the load it
// is given, N at the offsets (ex, ey), has the moments N ey and N ex. The writer gives it
// N = -1000 NSd and the offsets in metres (kNm over kN), so that the direction ey : ex is that of
// the load, and the target, on axis 1 when ey is not 0, is the moment itself in N mm: the state
// sought is 1E6 (ey, ex) (-NSd) in N mm, that is
//   plain orientation, ey = M1 / NSd, ex = -M2 / NSd:   found = 1E6 (-M1, M2);
//   group A, ey = -M1 / NSd, ex = M2 / NSd:             found = 1E6 (M1, -M2), the point mirror;
//   NSd = 0, token 1 N, ey = -M1, ex = M2:              found = 1E6 (-M1, M2), as the plain one,
//     the target -1E6 M1 (or 1E6 M2 when M1 = 0) giving the scale.
DesignMoments momentsFromSolver(double NSd, const DesignMoments& m, double M1_Nmm, double M2_Nmm);

} // namespace tenacor::designer::section
