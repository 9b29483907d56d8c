#include "section_windows.h"

#include "bar_verification_window.h"
#include "designer/base/design_events.h"
#include "material_windows.h"
#include "notice_windows.h"
#include "outline_window.h"
#include "section_file_browser.h"
#include "steel_points_window.h"
#include "verification_help.h"
#include "verification_window.h"

namespace tenacor::designer::section {

void defineWindows(forms::Program& program) {
    program.define<Ancoraggi3>();
    program.define<Barre3>();
    program.define<vertici>();
    program.define<Acciaio>();
    program.define<MatAcc>();
    program.define<clss>();
    program.define<Apri>();
    program.define<Form1>();
    program.define<Form1EN>();
    program.define<Form3>();
    program.define<Form3EN>();
    program.define<Help15>();
    program.define<Help15EN>();
    program.define<Help16>();
    program.define<Help16EN>();
    program.define<Help17>();
    program.define<Help17EN>();
    // A new design starts without the section windows of the last one, nor their Italian help.
    base::designEvents(program).designReset += [&program](const base::Family&) {
        for (const char* name : {Acciaio::Name, MatAcc::Name, vertici::Name, clss::Name, Help15::Name,
                                 Help16::Name, Help17::Name})
            if (program.isLoaded(name)) program.unload(name);
    };
}

} // namespace tenacor::designer::section
