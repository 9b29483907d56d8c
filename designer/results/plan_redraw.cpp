#include "plan_redraw.h"

#include "bar_plan_drawing.h"
#include "designer/input/input_window.h"
#include "designer/section/family_verification.h"
#include "plan_drawing.h"
#include "platform/forms/form.h"

#include <functional>
#include <span>
#include <vector>

namespace tenacor::designer::results {

using namespace tenacor::forms;

namespace {

bool hasText(const Form& window, const char* box) {
    const Control* control = window.find(box);
    return control != nullptr && !control->text().empty();
}

// The controls of a verification window over which the pointer redraws the plan, besides the
// window: the frames, the picture and the buttons, the rod window's "Calcola" apart.
constexpr const char* rodPassedOver[] = {"Command2", "Command4", "Frame1", "Frame2", "Frame5", "Picture1"};
constexpr const char* barPassedOver[] = {"Command1", "Command2", "Command4", "Frame1",
                                         "Frame2",   "Frame5",   "Picture1"};

std::span<const char* const> passedOver(const base::Family& family) {
    if (family.rods()) return rodPassedOver;
    return barPassedOver;
}

void redrawOnPointer(Form& window, const std::vector<Control*>& controls,
                     const std::function<void()>& redraw) {
    const auto moved = [redraw](int, int, double, double) { redraw(); };
    window.MouseMove += moved;
    for (Control* c : controls)
        c->MouseMove += moved;
}

} // namespace

void disegna_ancoraggi(Program& program, const base::Family& family) {
    // The bar plan is one drawing, from the verification window and from every other.
    if (family.rods())
        disegna_ancoraggi(program);
    else
        bar::disegna_ancoraggi_risultati(program);
}

void disegna_ancoraggi_risultati(Program& program, const base::Family& family) {
    if (family.rods())
        disegna_ancoraggi_risultati(program);
    else
        bar::disegna_ancoraggi_risultati(program);
}

void redrawWhenResultsShown(Program& program, const base::Family& family) {
    if (section::resultsShown(program, family)) disegna_ancoraggi(program, family);
}

void ridisegna(Program& program) {
    for (const base::Family* family : base::families) {
        const Form* verification = program.loaded(section::verificationWindowName(*family));
        if (verification == nullptr || !verification->visible()) continue;
        if (!hasText(*verification, "Text42")) continue;
        disegna_ancoraggi(program, *family);
    }
}

void connectPlanRedraws(Program& program) {
    program.FormLoaded += [&program](Form& window) {
        for (const base::Family* family : base::families) {
            const base::Family& f = *family;
            if (window.name() == input::inputWindowName(f)) {
                std::vector<Control*> frames;
                for (Control* c : window.controls())
                    if (c->kind() == ControlKind::Frame || c->kind() == ControlKind::Image)
                        frames.push_back(c);
                redrawOnPointer(window, frames, [&program, &f] { redrawWhenResultsShown(program, f); });
            } else if (window.name() == section::verificationWindowName(f)) {
                std::vector<Control*> controls;
                for (const char* name : passedOver(f))
                    controls.push_back(&window.control(name));
                redrawOnPointer(window, controls, [&program, &f] {
                    if (section::resultsShown(program, f)) disegna_ancoraggi_risultati(program, f);
                });
            }
        }
    };
}

} // namespace tenacor::designer::results
