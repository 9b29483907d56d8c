// A window program as the scripted driver and the desktop start it: the windows it defines and
// the start-up its main runs.
#pragma once

#include "platform/forms/program.h"

#include <functional>
#include <string>
#include <vector>

namespace tenacor::formscript {

struct ProgramEntry {
    std::string name;
    std::function<void(forms::Program&)> defineWindows;
    std::function<void(forms::Program&)> start;
};

// The programs this build of the driver knows, by the names of --program.
const std::vector<ProgramEntry>& knownPrograms();
const ProgramEntry* findProgram(std::string_view name);

} // namespace tenacor::formscript
