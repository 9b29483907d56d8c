/*
 * Puts the rebar program together as one entry: an id, a callback that registers the windows and
 * connects their events, and a callback that opens the program. The click handlers are attached on
 * FormLoaded, so the input window gets them when it loads, which the second callback brings about.
 */
#include "rebar_program.h"

#include "common/keyboard_scrolling.h"
#include "help/help_windows.h"
#include "input/riprese1.h"
#include "rebar/commands/calculation_command.h"
#include "rebar/commands/report_command.h"
#include "rebar/input/project_commands.h"
#include "results/result_windows.h"
#include "shell/main_window.h"

namespace tenacor::rebar {

using namespace tenacor::forms;

ProgramEntry programEntry() {
    return {"rebar",
            [](Program& program) {
                program.define<shell::MDIForm1>();
                program.define<input::Riprese1>();
                results::defineWindows(program);
                help::defineWindows(program);
                common::scrollDocumentAreaWithKeys(program);
                program.FormLoaded += [](Form& window) {
                    if (window.name() == input::Riprese1::Name) {
                        // The name check above is what makes this unchecked cast valid. The
                        // handlers keep a reference to the window, so they rely on it outliving
                        // its buttons.
                        auto& input = static_cast<input::Riprese1&>(window);
                        input.Command1.Click += [&input] { driver::calcola_riprese(input); };
                        input.Command2.Click += [&input] { driver::esporta_excel_riprese(input); };
                    }
                };
            },
            [](Program& program) {
                // The main window loads first, then the input window inside it.
                auto& main = program.form<shell::MDIForm1>();
                auto& input = program.form<input::Riprese1>();
                main.show();
                input.show();
                shell::markProjectSaved(program);
            }};
}

} // namespace tenacor::rebar
