// Starting the section solver and waiting for it. The wait follows the one process that this run
// started: another solver running on the machine (left over, or another designer's) neither ends
// nor stretches it. A wait window shows meanwhile; past the time limit the solver is stopped and
// the compatibility-error window appears. When the solver ends without its result, the user is
// told why in the interface language and the project stays as it is.
#pragma once

#include "common/file_read.h"
#include "common/file_replace.h"
#include "designer/section/kernel/solver_input_file.h"
#include "designer/section/kernel/solver_load.h"
#include "platform/forms/program.h"
#include "platform/services/services.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace tenacor::designer::section {

// Files of the exchange with the solver, in the working folder.
inline constexpr const char* solverInputFile = "1.in";
inline constexpr const char* solverResultFile = "cur.out";
inline constexpr const char* solverMomentsFile = "mom.out";

struct WaitSettings {
    // How long the solver may run before it is stopped. A solver run takes a few milliseconds and
    // its search is bounded; the limit is there for a solver that hangs.
    std::chrono::milliseconds bound{std::chrono::seconds(10)};
    // Pause between two looks at the solver.
    std::chrono::milliseconds pause{20};
};

// The solver in a folder, its file name in any letter case; nothing when it is not there.
std::optional<std::filesystem::path> findSolver(const std::filesystem::path& directory);

// One run of the solver that the wait follows.
struct SolverRun {
    services::ProcessId process;
    double NSd = 0; // kN, tension positive, as the input window holds it
    // The range of axial force of the section given to the solver, when it is known.
    std::optional<AxialRange> axialRange;
    // The design moments of the run, kNm: what the state handed on must carry.
    DesignMoments moments;
    // The steel points of the section, one per anchor: the lines of stress that "cur.out" must hold.
    int anchors = 0;
};

// Exit codes of the section solver: the result written, the input refused, the axial force beyond
// the section's range, no state of equilibrium within the strain limits.
inline constexpr int solverResultWritten = 0;
inline constexpr int solverAxialOutOfRange = 2;
inline constexpr int solverNoEquilibrium = 3;

// Starts the solver in the working folder. Nothing when it is missing or would not start; the
// user has then been told.
std::optional<services::ProcessId> avvia_elaboratore(forms::Program& program);

// Waits for the run (nothing: no solver was needed) and tells whether the group is to be verified
// now: without a solver run, or on a result only when the solver ended by itself with its result,
// "cur.out" holds one finite stress per anchor and the moments are the applied ones. When not, the
// user has been told why. The verification itself is its caller's next step.
bool controllo_applicazione(forms::Program& program, const std::optional<SolverRun>& run);

// The solver found no result for the load: the axial force beyond the section's range, or no state
// of equilibrium within the strain limits; the message of why, in the interface language.
void reportMissingResult(forms::Program& program, const SolverRun& run);

// The load is beyond what the solver reads (`fault`): an axial force other than 0 too small to be
// one, or one so small beside the moments that the eccentricity passes the solver's bound. Told
// with NSd, the design moments M1 and M2 and the bound, before the solver is started.
void reportLoadBeyondSolverBounds(forms::Program& program, double NSd, const DesignMoments& moments,
                                  const SolverLoad& load, SolverLoadFault fault);

// The solver did not end by itself with a known exit code (stopped, crashed, or its input refused):
// `stato` is its exit status (-1 stopped or crashed; nothing unknown).
void reportAbnormalEnd(forms::Program& program, std::optional<int> state);

// The stresses of "cur.out" in the working folder, read strictly, or why there are none: the file
// could not be read (`unread` says why), or it does not hold one finite number per anchor and then
// "sigmas" (no `unread`).
struct ResultStresses {
    std::optional<std::vector<double>> stresses;
    std::optional<common::ReadReason> unread;
};
ResultStresses readResultStresses(forms::Program& program, int anchors);

// The solver ended with its result, but "cur.out" could not be read, or does not hold one finite
// number per anchor and then "sigmas": the message says which.
void reportUnreadableResult(forms::Program& program, const ResultStresses& reading);

// Whether the state the solver handed on carries the run's design moments, read from "mom.out" in
// the working folder; when not, or when the file cannot tell, the user is told that the design
// cannot be verified with this result.
bool resultCarriesAppliedMoments(forms::Program& program, const SolverRun& run);

// The working folder cannot take the exchange files; `why` is the system's reason, on a line of
// its own after the folder.
void reportUnwritableFolder(forms::Program& program, const std::filesystem::path& file,
                            const common::Reason<common::ReplacementStep>& why);

} // namespace tenacor::designer::section
