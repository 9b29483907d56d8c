// The part of a rod verification run built so far: the certification values of the chosen resin,
// the load distribution and the projected areas, then the resin values again with the tension that
// the distribution found. Every box it fills is emptied first, so no value of an earlier run or of
// another product is read. It runs at the end of every accepted "Calcola".
#pragma once

#include "designer/areas/areas_window_glue.h"
#include "designer/loads/kernel/load_distribution.h"
#include "designer/resin/kernel/resin_values.h"
#include "designer/verification/run_outcome.h"
#include "platform/forms/program.h"

#include <string>
#include <vector>

namespace tenacor::designer::verification {

RunOutcome distributeRodLoads(forms::Program& program);

// One pass of the resin data of the chosen product and diameter, and what it wrote.
struct ResinPass {
    RunOutcome outcome;
    resin::ResinValues values;
};
ResinPass rodResinData(forms::Program& program);

// Why the resin data of a product refused a run (`failed` is set): a value with no entry, or the
// product's own reason; rods and bars alike.
std::string resinStopText(const resin::ResinValues& values, bool italian);
// Why a run cannot go on when certification boxes that it reads hold no number, naming them.
std::string unreadableCertificationText(const std::vector<std::string>& boxes, bool italian);

// The load distribution with the projected areas of the group.
struct LoadsPass {
    RunOutcome outcome;
    loads::Distribution distribution;
    areas::ProjectedAreas areas;
};
LoadsPass distributeLoads(forms::Program& program);

// Empties every box that the resin data, the distribution and the areas fill.
void clearRun(forms::Program& program);

// Tells the user why a run stopped, in the language of the windows; the outcome carries it.
RunOutcome stopRun(forms::Program& program, RunEnd end, const std::string& italian,
                   const std::string& english);

// Empties them whenever an input of the rods changes.
void subscribeToDesignEvents(forms::Program& program);

} // namespace tenacor::designer::verification
