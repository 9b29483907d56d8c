/*
 * Supplies the program's name with two callbacks, one that defines windows and subscribes handlers
 * and one that starts the shell. The first has to finish before the second, so that start-up finds
 * the windows defined.
 */
#include "designer_program.h"

#include "bars/bar_windows.h"
#include "designer/commands/run_commands.h"
#include "input/input_windows.h"
#include "pryout/pryout_frame_glue.h"
#include "results/results_windows.h"
#include "section/section_windows.h"
#include "shell/keyboard_scrolling.h"
#include "shell/shell_windows.h"
#include "verification/rod_distribution_run.h"

namespace tenacor::designer {

forms::ProgramEntry programEntry() {
    return {"designer",
            [](forms::Program& program) {
                shell::defineWindows(program);
                results::defineWindows(program);
                bars::defineWindows(program);
                section::defineWindows(program);
                input::defineWindows(program);
                verification::subscribeToDesignEvents(program);
                pryout::subscribeToDesignEvents(program);
                // Subscribes to the loading of windows: a verification window loaded before this
                // line would have buttons without commands.
                commands::connectRunCommands(program);
                shell::connectKeyboardScrolling(program);
            },
            [](forms::Program& program) { shell::start(program); }};
}

} // namespace tenacor::designer
