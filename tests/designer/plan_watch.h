// The plan of a family on its verification window, watched: one member (rod or bar) with every edge
// at 100 mm on the input window, so that a drawing of the plan always leaves its four edges on the
// picture, and an action tells whether it drew the plan.
#pragma once

#include "designer/base/family.h"
#include "designer/input/input_window.h"
#include "designer/section/family_verification.h"
#include "platform/forms/forms.h"
#include "platform/forms/program.h"

#include <functional>

namespace tenacor::testing {

class PlanWatch {
public:
    PlanWatch(forms::Program& program, const designer::base::Family& family)
        : plan_(program.form(designer::section::verificationWindowName(family))
                    .control<forms::PictureBox>("Picture1")
                    .canvas()) {
        forms::Form& input = program.form(designer::input::inputWindowName(family));
        for (const char* edge : {"Text85", "Text87", "Text45", "Text46"})
            input.control(edge).setText("100");
        input.control("Combo11").setText("1");
    }

    // Whether the action drew the plan, on a picture wiped before it.
    bool drawnBy(const std::function<void()>& action) {
        plan_.cls();
        action();
        return !plan_.items().empty();
    }

private:
    forms::Canvas& plan_;
};

} // namespace tenacor::testing
