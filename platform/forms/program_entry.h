// A window program as its main, the scripted driver and the tests start it: the windows it
// defines and the start-up that its main runs.
#pragma once

#include "program.h"

#include <functional>
#include <string>
#include <vector>

namespace tenacor::forms {

struct ProgramEntry {
    std::string name;
    std::function<void(Program&)> defineWindows;
    std::function<void(Program&)> start;
};

} // namespace tenacor::forms
