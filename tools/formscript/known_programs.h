// The window programs that this build of the driver can run, by the names of --program.
#pragma once

#include "platform/forms/program_entry.h"

#include <string_view>
#include <vector>

namespace tenacor::formscript {

using forms::ProgramEntry;

const std::vector<ProgramEntry>& knownPrograms();
const ProgramEntry* findProgram(std::string_view name);

} // namespace tenacor::formscript
