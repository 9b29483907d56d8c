// How a verification run ended, for rods and bars alike. Only a completed run leaves results: the
// details, the plan and the report act on nothing else. A run that stops has told the user why (a
// message, or the status line of the input window) before it returns, and the outcome carries
// what it told; an outcome that nobody set is a stop, never a completed run.
#pragma once

#include <string>

namespace tenacor::designer::verification {

enum class RunEnd {
    NotComputable, // a value the run needs cannot be had, or a check cannot be computed
    Incomplete,    // a required input is missing: the status line asks for it
    OutOfRange,    // a value beyond what its box or the product allows, named in a message
    Compressed,    // no member in tension or in shear: the status line says so
    Completed,
};

struct RunOutcome {
    RunEnd end = RunEnd::NotComputable;
    std::string message; // what the run told the user when it stopped; empty when another step told
    std::string field;   // the input that took the focus, for a missing input or a limit

    bool completed() const { return end == RunEnd::Completed; }
};

inline RunOutcome completedRun() {
    return {RunEnd::Completed, {}, {}};
}

} // namespace tenacor::designer::verification
