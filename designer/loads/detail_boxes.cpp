#include "detail_boxes.h"

namespace tenacor::designer::loads {

forms::Form& detailWindow(forms::Program& program, const char* name) {
    const bool wasLoaded = program.isLoaded(name);
    forms::Form& window = program.form(name);
    if (!wasLoaded) window.hide();
    return window;
}

forms::TextBox& detailBox(forms::Program& program, const BoxAddress& box) {
    return detailWindow(program, box.window).control<forms::TextBox>(box.control);
}

void clearDetailBox(forms::Program& program, const BoxAddress& box) {
    if (forms::Form* window = program.loaded(box.window))
        window->control<forms::TextBox>(box.control).setText("");
}

} // namespace tenacor::designer::loads
