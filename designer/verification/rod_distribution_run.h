// The part of a rod verification run built so far: the certification values of the chosen resin,
// the load distribution and the projected areas, then the resin values again with the tension that
// the distribution found. Every box it fills is emptied first, so no value of an earlier run or of
// another product is read. It runs at the end of every accepted "Calcola".
#pragma once

#include "platform/forms/program.h"

#include <string>

namespace tenacor::designer::verification {

struct RunOutcome {
    enum class End {
        Completed,
        Stopped, // the user has been told why, by a message or on the status line
    };
    End end = End::Completed;
    std::string message; // what this run told the user when it stopped (the hand-off tells its own)
};

RunOutcome distributeRodLoads(forms::Program& program);

// Makes the run the verification that "Calcola" ends with.
void installVerification(forms::Program& program);

} // namespace tenacor::designer::verification
