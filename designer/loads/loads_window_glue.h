// `sollecitazioni`: the load distribution on the windows. It reads the rod input window once, takes
// the tensions from the section solver's result when the plate needs it, and writes the loads window
// and the acting loads of the detail windows as two-decimal text in the regional format.
#pragma once

#include "load_distribution.h"
#include "platform/forms/program.h"

namespace tenacor::designer::loads {

struct LoadsOutcome {
    enum class End {
        Completed,
        CompressedGroup, // no anchor in tension or shear: the status line says so
        NoSolverResult,  // the solver's result is missing or cannot be read: the user has been told
    };
    End end = End::Completed;
    Distribution distribution;
};

LoadsOutcome sollecitazioni(forms::Program& program);

// Empties every box that the distribution writes, so that no value of an earlier run is read.
void clearLoads(forms::Program& program);

// The distribution of the last run that completed it; cleared with the boxes.
struct PublishedLoads {
    std::optional<Distribution> last;
};

} // namespace tenacor::designer::loads
