/*
 * Turns the part a window plays and a family into the form and text box that hold a load. The
 * names come from one record kept in the program, which must be filled before a box can be
 * written. Writing loads a window on demand, while clearing reaches only windows that are already
 * loaded.
 */
#include "detail_boxes.h"

#include <stdexcept>

namespace tenacor::designer::loads {

namespace {

const char* recordedName(forms::Program& program, DetailWindow part, base::FamilyKind family) {
    const DetailWindowNames& names = program.globals<DetailWindowNames>();
    const auto& own = family == base::FamilyKind::Rods ? names.rods : names.bars;
    // The enumerator's value is the index, so reordering DetailWindow without the name arrays
    // would pick the wrong window.
    return own[static_cast<std::size_t>(part)];
}

} // namespace

const char* detailWindowName(forms::Program& program, DetailWindow part, base::FamilyKind family) {
    const char* name = recordedName(program, part, family);
    if (name == nullptr) throw std::logic_error("the detail windows are not defined in this program");
    return name;
}

forms::Form& detailWindow(forms::Program& program, const char* name) {
    // Read before form(), which loads the window: only a window loaded by this very call is
    // hidden, so one the user has open stays visible.
    const bool wasLoaded = program.isLoaded(name);
    forms::Form& window = program.form(name);
    if (!wasLoaded) window.hide();
    return window;
}

forms::Form& detailWindow(forms::Program& program, DetailWindow part, base::FamilyKind family) {
    return detailWindow(program, detailWindowName(program, part, family));
}

// A program without the detail windows has none loaded.
forms::Form* loadedDetailWindow(forms::Program& program, DetailWindow part, base::FamilyKind family) {
    const char* name = recordedName(program, part, family);
    return name == nullptr ? nullptr : program.loaded(name);
}

forms::TextBox& detailBox(forms::Program& program, const BoxAddress& box, base::FamilyKind family) {
    return detailWindow(program, box.window, family).control<forms::TextBox>(box.control);
}

void clearDetailBox(forms::Program& program, const BoxAddress& box, base::FamilyKind family) {
    if (forms::Form* window = loadedDetailWindow(program, box.window, family))
        window->control<forms::TextBox>(box.control).setText("");
}

} // namespace tenacor::designer::loads
