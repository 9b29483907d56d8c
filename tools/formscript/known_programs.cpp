#include "known_programs.h"

#include "demo_window.h"

#ifdef TENACOR_HAS_designer
#include "designer/designer_program.h"
#endif
#ifdef TENACOR_HAS_rebar
#include "rebar/rebar_program.h"
#endif
#ifdef TENACOR_HAS_masonry
#include "masonry/masonry_program.h"
#endif

namespace tenacor::formscript {

const std::vector<ProgramEntry>& knownPrograms() {
    static const std::vector<ProgramEntry> programs = {
        demoProgram(),
#ifdef TENACOR_HAS_designer
        designer::programEntry(),
#endif
#ifdef TENACOR_HAS_rebar
        rebar::programEntry(),
#endif
#ifdef TENACOR_HAS_masonry
        masonry::programEntry(),
#endif
    };
    return programs;
}

const ProgramEntry* findProgram(std::string_view name) {
    for (const ProgramEntry& entry : knownPrograms())
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace tenacor::formscript
