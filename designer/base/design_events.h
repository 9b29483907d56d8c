// What the input windows announce to the subsystems above them, which subscribe when they define
// their windows. The input never reaches up into result windows: it says what happened, and each
// window that shows something derived from the input clears itself.
#pragma once

#include "family.h"
#include "platform/forms/event.h"
#include "platform/forms/program.h"

namespace tenacor::designer::base {

struct DesignEvents {
    // An input of the family changed, so every result derived from it is stale.
    forms::Event<const Family&> inputsChanged;
    // The family's windows are being put back to the new-design state (New, and Open before it
    // applies a file).
    forms::Event<const Family&> designReset;
    // The user turned back to the family's input or verification window: the detail windows of the
    // family that are on screen give way.
    forms::Event<const Family&> detailsDismissed;
    // The section solver gave no result and the user took note of it: the windows of the run close.
    forms::Event<const Family&> solverRunGivenUp;
};

inline DesignEvents& designEvents(forms::Program& program) {
    return program.globals<DesignEvents>();
}

} // namespace tenacor::designer::base
