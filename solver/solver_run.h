// One run of the section solver on a working folder: reads "1.in", checks the axial force against
// the ultimate range, searches the equilibrium and writes "mom.out", "DOM.out" and, in mode 2
// when the equilibrium is found, "cur.out".
#pragma once

#include "elastic_start.h"
#include "equilibrium_check.h"
#include "equilibrium_search.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace solver {

// How a run ended; the value is the exit code of the program.
enum class RunStatus {
    success = 0,
    inputError = 1,           // "1.in" missing, unreadable or beyond the tables
    axialForceOutOfRange = 2, // N outside [Nu-, Nu+]
    noEquilibrium = 3,        // mode 2: no state within the strain limits carries the load (proven)
    undecided = 4,            // no state reached and none proven absent, or a number not finite
};

struct RunOptions {
    bool mendSmallMoment = true;
    long trialBudget = SearchSettings{}.trialBudget;
};

struct RunResult {
    RunStatus status = RunStatus::inputError;
    // Filled once the input has been read and the geometry built.
    double nuPlus = 0.0;
    double nuMinus = 0.0;
    double forceTolerance = 0.0;
    double directionTolerance = 0.0;
    double xc = 0.0; // centroid of the bare outline [mm]
    double yc = 0.0;
    std::optional<ElasticStart> start;
    std::optional<SearchOutcome> search;
    std::optional<EquilibriumVerdict> verdict; // modes 1 and 2: the check of the state reached
    long trials = 0;

    [[nodiscard]] int exitCode() const { return static_cast<int>(status); }
};

// `programma_principale`: the whole run; console lines go to `console`.
[[nodiscard]] RunResult programma_principale(const std::filesystem::path& folder, std::ostream& console,
                                             const RunOptions& options = {});

} // namespace solver
