// The load as "1.in" hands it to the section solver: the axial force in N and its offsets, and the
// bounds within which the solver reads them. A load beyond them would end the solver with a refusal
// of its input that reads as an abnormal end, so the designer tells it as a load before the solver
// is started.
#pragma once

#include "designer/section/kernel/design_moments.h"

namespace tenacor::designer::section {

struct SolverLoad {
    // N, compression positive: -1000 NSd, or a token 1 N of compression for NSd = 0.
    double N = 0;
    // The offsets of N: kNm over kN, metres (the moments themselves for NSd = 0), mirrored through
    // the centre of the group for group A.
    double ex = 0;
    double ey = 0;
};

// The load of "1.in" for the axial force NSd (kN, tension positive) and the design moments (kNm),
// each number as the file writes it (15 significant digits).
SolverLoad solverLoad(double NSd, const DesignMoments& m);

// What the solver takes: an axial force of 0 or of at least 1E-30 N in magnitude, offsets within
// ±1E18.
inline constexpr double solverSmallestForce = 1e-30;      // N
inline constexpr double solverLargestEccentricity = 1e18; // m, as the file gives the offsets

// Why the solver would refuse the load, if it would.
enum class SolverLoadFault { none, forceTooSmall, eccentricityTooLarge };
SolverLoadFault solverLoadFault(const SolverLoad& load);

} // namespace tenacor::designer::section
