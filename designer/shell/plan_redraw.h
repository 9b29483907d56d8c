// The plan drawing of an anchor group, which the results windows provide. The shell redraws it
// when the mouse moves over the document area or the keys scroll it.
#pragma once

#include "platform/forms/program.h"

#include <functional>

namespace tenacor::designer::shell {

enum class Family { Rods, Bars };

struct PlanDrawing {
    // Draws the plan of the family on its verification window; empty until the results windows
    // provide it.
    std::function<void(forms::Program&, Family)> draw;
};

inline void disegna_ancoraggi(forms::Program& program, Family family) {
    const auto& drawing = program.globals<PlanDrawing>();
    if (drawing.draw) drawing.draw(program, family);
}

} // namespace tenacor::designer::shell
