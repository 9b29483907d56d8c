#include "input_windows.h"

#include "masonry/results/pointer_redraw.h"
#include "masonry/results/results_windows.h"
#include "muratura.h"

namespace tenacor::masonry::input {

void defineWindows(forms::Program& program) {
    program.define<Muratura>();
    // The result windows ask for what only the input window knows: the plan drawn again on a
    // pointer move, and the scheme of the loads window. Nothing is drawn before the input window
    // is there.
    auto& events = results::resultEvents(program);
    events.pointerMovedOverResults += [&program](results::DrawingCorners* corners) {
        if (auto* window = static_cast<Muratura*>(program.loaded(Muratura::Name)))
            results::redrawOnPointerMove(program, window->planInputs(), corners);
    };
    events.loadsWindowShown += [&program](results::Soll& loads) {
        if (const auto* window = static_cast<const Muratura*>(program.loaded(Muratura::Name)))
            loads.chooseScheme(window->number());
    };
}

} // namespace tenacor::masonry::input
