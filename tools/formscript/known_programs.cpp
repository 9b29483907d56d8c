#include "demo_window.h"
#include "program_entry.h"

namespace tenacor::formscript {

const std::vector<ProgramEntry>& knownPrograms() {
    static const std::vector<ProgramEntry> programs = {demoProgram()};
    return programs;
}

const ProgramEntry* findProgram(std::string_view name) {
    for (const ProgramEntry& entry : knownPrograms())
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace tenacor::formscript
