// `sollecitazioni`: the load distribution on the windows. It reads the rod input window once, takes
// the tensions from the section solver's result when the plate needs it, and writes the loads window
// and the acting loads of the detail windows as two-decimal text in the regional format. The parts
// that rods and bars share take the family's boxes as data.
#pragma once

#include "designer/loads/kernel/load_distribution.h"
#include "detail_boxes.h"
#include "platform/forms/program.h"

namespace tenacor::designer::input {
class InputWindow;
}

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

// Shared by the families.
// The geometry and design actions of the input window, each box read once with the point reading
// (the key filter keeps a point in them whatever the regional format); no lever-arm case.
DistributionInput readDistributionInput(const input::InputWindow& in);
// The loads window and the acting tensions; the acting shears too unless the group is compressed.
void writeDistribution(forms::Program& program, const LoadsBoxes& boxes, const Distribution& d);
// No member in tension and none in shear: a beep and the warning on the status line of the input
// window, yellow, in the current language.
void warnCompressedGroup(forms::Program& program, input::InputWindow& in);
void clearLoads(forms::Program& program, const LoadsBoxes& boxes);

// The distribution of the last run that completed it; cleared with the boxes.
struct PublishedLoads {
    std::optional<Distribution> last;
};

} // namespace tenacor::designer::loads
