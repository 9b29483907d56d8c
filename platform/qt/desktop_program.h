// Starts a window program on the desktop: the Qt application, the desktop's look and text
// metrics, the services with the program folder where the executable lies, the view of the
// program's windows, and the event loop until the program ends. The three window programs differ
// only in their names, their icon and their windows.
#pragma once

#include "platform/forms/program_entry.h"

#include <filesystem>
#include <string>

namespace tenacor::qt {

struct DesktopProgram {
    std::string applicationName;        // the executable's name, e.g. "tenacor-rebar"
    std::string displayName;            // shown in the title of the desktop's windows
    std::filesystem::path iconInFolder; // the icon, relative to the program folder
    forms::ProgramEntry entry;          // the program's windows and its start
};

int runDesktopProgram(int argc, char** argv, const DesktopProgram& program);

} // namespace tenacor::qt
