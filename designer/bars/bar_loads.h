// `Barre3.sollecitazioni`: the load distribution of a group of bonded bars on the windows. From the
// design actions of the bar input window to the tension and shear of every bar (the loads window
// `Sollbar`, the acting loads of the detail windows), the values of the group that the checks read,
// and the projected areas of the tensioned bars and of the whole group, all kept in the verification
// window. It computes with the rods' distribution and areas; only the windows differ.
#pragma once

#include "designer/loads/kernel/load_distribution.h"
#include "platform/forms/program.h"

#include <string>

namespace tenacor::designer::bars {

struct BarLoadsOutcome {
    enum class End {
        Completed,
        CompressedGroup, // no bar in tension or shear: the status line of the input window says so
        Stopped,         // the group cannot be worked out; the user has been told why by a message
    };
    End end = End::Completed;
    std::string message; // the status line or the message that told the user why the run ended
    loads::Distribution distribution;
};

// Whether a call opens a verification run or repeats the distribution within one.
enum class BarLoadsCall {
    StartOfRun, // first empties every box and value that the distribution writes
    Again,      // recomputes everything; a box that this call does not write keeps what the run put in it
};

// One call of the distribution. The verification calls it three times a run: first with StartOfRun,
// after the certification values of the product are written, and ends the run unless it completes.
BarLoadsOutcome distributeBarLoads(forms::Program& program, BarLoadsCall call);

// Empties every box and value that the distribution writes, so that no value of an earlier run is read.
void clearBarLoads(forms::Program& program);

// A changed bar input empties the forces and areas of the last run.
void installBarLoads(forms::Program& program);

} // namespace tenacor::designer::bars
