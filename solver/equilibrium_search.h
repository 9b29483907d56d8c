// The search for the plane-section state under the axial force: the axial iteration moves the
// neutral axis parallel to itself until the axial resultant equals N, the direction search turns
// it until the resultant moment points along the load eccentricity, and in mode 2 the curvature
// steps from the ultimate one to the target moment.
#pragma once

#include "elastic_start.h"
#include "input_model.h"
#include "section_geometry.h"
#include "strain_plane.h"

#include <ostream>
#include <string>
#include <vector>

namespace solver {

// Ceiling on the trials of the search. Where the search has not ended in a balanced state by
// then, the direct solve of the equilibrium takes over, so a search that cannot meet its
// tolerances costs no more than this.
inline constexpr long kSearchTrials = 600;

struct SearchSettings {
    double forceTolerance = 0.0;     // tolN = |tol Nu+| [N]
    double directionTolerance = 0.0; // tolM = 500 tol, on the moment ratio
    // When the clean-up drops ey, step on the moment about axis 2 with the target carried over
    // from axis 1 (see the .cpp); off reproduces the target of the clean-up as it stood.
    bool mendSmallMoment = true;
    // Ceiling on the trials of one run. Every loop of the search is bounded, but their product is
    // not small: a search that cannot meet its tolerances (a target beyond the capacity, a plane
    // that no angle balances) could run its 200 passes of 12 directions to the end. Reaching the
    // ceiling ends the search; the direct solve of the equilibrium then decides.
    long trialBudget = kSearchTrials;
    // From the second pass on, follow the direction of the last pass and tighten it (see
    // directionSearch.cpp); off, every pass runs the twelve directions from the start angle.
    bool followDirection = true;
};

// Where the console lines and the two trace files go. A row that would hold a number that is not
// finite is not written; `unwritable` then tells the run, which writes no result.
struct SearchStreams {
    std::ostream& console;
    std::ostream& mom;
    std::ostream& dom;
    bool& unwritable;
};

// One row of "mom.out" per outer pass.
struct PassRecord {
    double m1 = 0.0; // [Nmm] about the centroid of the bare outline
    double m2 = 0.0;
    double moment = 0.0; // sqrt(M1^2 + M2^2)
    double curvature = 0.0;
    double chiX = 0.0;
    double chiY = 0.0;
    double maxConcreteStrain = 0.0;
    double minSteelStrain = 0.0;
};

// A moment vector about the centroid of the bare outline [Nmm].
struct MomentVector {
    double m1 = 0.0;
    double m2 = 0.0;
};

struct SearchOutcome {
    TrialResult last;       // last evaluated trial: its stresses are the result
    double lastAngle = 0.0; // axis angle of the last evaluated trial [degrees]
    double m1 = 0.0;        // moments of the last evaluated trial about the bare centroid [Nmm]
    double m2 = 0.0;
    double residual = 0.0;           // N_res - N of the last evaluated trial [N]
    bool axialConverged = false;     // |residual| < tolN
    bool withinStrainLimits = false; // no fibre of the last trial past its ultimate strain
    bool directionConverged = false; // the direction search of the last pass met tolM
    bool passesExhausted = false;    // mode 2: 200 passes without reaching the target moment
    bool budgetExhausted = false;    // the trial ceiling ended the search
    bool beyondCapacity = false;     // mode 2: the curvature climbed past the ultimate one unbalanced
    int refinementPasses = 0;        // mode 2: passes of the curvature refinement after the 200
    bool searchedAgain = false;      // mode 2: the followed directions failed, the twelve ran again
    bool solvedDirectly = false;     // mode 2: the state is that of the direct solve of the equilibrium
    bool noStateWithinLimits =
        false;                   // mode 2: the direct solve proved that no state within the limits exists
    MomentVector applied;        // mode 2: the moment vector of the load (see loadMomentVector)
    int selectedAxis = 1;        // moment that mode 2 compares with the target (1 or 2)
    double selectedTarget = 0.0; // the target on that axis [Nmm]
    int passesRun = 0;
    std::vector<PassRecord> passes;
};

// One row of "mom.out" for the concrete laws 1-6: M1, M2, |M|, curvature, chi_x, chi_y, the largest
// concrete and the smallest steel strain in fields of 26 with 6 decimals, then Nu-, Nu+ and the
// concrete share of Nu+ in fields of 10 without decimals; CRLF.
[[nodiscard]] std::string passRowText(const PassRecord& record, const SectionGeometry& geometry);
// Whether every value of that row (passRowText) is finite.
[[nodiscard]] bool finiteRow(const PassRecord& record, const SectionGeometry& geometry);

[[nodiscard]] SearchOutcome searchEquilibrium(const InputModel& model, const SectionGeometry& geometry,
                                              const ElasticStart& start, FibreSection& section,
                                              const SearchSettings& settings, SearchStreams streams);

} // namespace solver
