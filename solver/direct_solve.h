// The equilibrium of the section solved directly on its strain plane: Newton steps on
// (eps0, kappa1, kappa2) with the section's own laws, each step searched along its line. It backs
// the equilibrium search wherever that search does not end quickly in a state that balances the
// load, and refines the state that it does end in.
#pragma once

#include "section_geometry.h"
#include "strain_plane.h"

#include <vector>

namespace solver {

// What the state must carry: N [N], compression positive, and the moments about the centroid of
// the bare outline [Nmm], M1 = sum sigma A (y - yc), M2 = sum sigma A (x - xc).
struct SectionLoad {
    double axial = 0.0;
    double m1 = 0.0;
    double m2 = 0.0;
};

struct DirectSolution {
    bool converged = false;    // the resultants met the load to the fine share of the tolerance
    bool withinLimits = false; // and no fibre nor vertex of that plane is past its ultimate strain
    // Past a limit at a fibre that carries stress (the concrete about a vertex of the outline, a
    // steel point, a strip segment; a cell centre where the cells sample the concrete): such a
    // fibre stiffens past its limit, so it lies past it in every plane that carries the same load.
    bool fibrePastLimit = false;
    // Only a vertex of the outline past its limit, and the stiffening fibres pin the plane (see
    // FibreSection::planeIsPinned): no other plane carries the same load.
    bool pinnedPastLimit = false;
    StrainPlane plane;
    TrialResult state; // the resultants of the plane with the real laws
    int iterations = 0;
    int startsTried = 0;
};

// Newton iterations per start, and the share of the force tolerance to which the resultants are
// met (the moments over the half diagonal of the section's box).
inline constexpr int kNewtonIterations = 60;
inline constexpr double kDirectShare = 1e-3;

// Solves from each start in turn until one converges. The resultants are those of the extended
// laws (see FibreSection::evaluatePlane). Where no law ever falls (see neverFalls) they grow
// steadily with the plane: the equilibrium is then the minimum of a convex potential, and the
// Newton step, searched along its line until the potential stops falling, converges from any
// start. Past their limits the extended laws only stiffen, so when a state within the limits
// carries the load, every state that carries it is within them: a converged state with a fibre past
// its limit proves that none within the limits exists (the planes that carry the load differ only
// where no fibre stiffens, and the stiffening fibre keeps its strain among them). Over the outline
// the concrete about a vertex past its limit is past it too, a region of the plate on which every
// plane that carries the load must agree, so it pins the plane. A vertex alone, where the cells only
// sample the concrete, carries no stress of its own: past its limit it proves as much only when the
// plane is the only one that carries the load. With a law that falls, nothing is proved.
[[nodiscard]] DirectSolution solveDirectly(FibreSection& section, const SectionGeometry& geometry,
                                           const SectionLoad& load, double forceTolerance,
                                           const std::vector<StrainPlane>& starts);

} // namespace solver
