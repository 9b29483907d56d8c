/*
 * Bundles the masonry program into one entry: its name, a routine that has each module register
 * its windows and then adds the document-area key scrolling, and a second routine that starts the
 * shell on the same program object.
 */
#include "masonry_program.h"

#include "common/keyboard_scrolling.h"
#include "help/help_windows.h"
#include "input/input_windows.h"
#include "masonry/commands/verification_command.h"
#include "results/results_windows.h"
#include "shell/main_window.h"

namespace tenacor::masonry {

forms::ProgramEntry programEntry() {
    return {"masonry",
            [](forms::Program& program) {
                help::defineWindows(program);
                results::defineWindows(program);
                input::defineWindows(program);
                calculation::defineWindows(program);
                shell::defineWindows(program);
                common::scrollDocumentAreaWithKeys(program);
            },
            [](forms::Program& program) { shell::start(program); }};
}

} // namespace tenacor::masonry
