// The windows that show a masonry verification: the results window below the input window, the
// tension and shear details, the certification data and the loads per anchor. Their boxes hold
// the results as two-decimal regional text; the verification fills them and an input change
// empties them. This header gathers them with their source of plan inputs, the plan redraw and
// their definition.
#pragma once

#include "ancoraggi33.h"
#include "detail_windows.h"
#include "plan_drawing.h"
#include "platform/forms/forms.h"
#include "soll.h"

#include <functional>
#include <initializer_list>
#include <optional>

namespace tenacor::masonry::results {

// What the results windows need from the program above them: the plan inputs of the input window
// (nothing before a verification) and the number of anchors for the loads scheme.
struct ResultsSource {
    std::function<std::optional<PlanInputs>(forms::Program&)> planInputs;
    std::function<int(forms::Program&)> numero_ancoranti;
};
ResultsSource& resultsSource(forms::Program& program);

// Draws the plan on the results window from a window's redraw: the corners either in the results
// window's variables (rounded bottom right) or local to the call.
void redrawFrom(forms::Program& program, DrawingCorners* angoli);
// The redraw of every result window: the plan comes back while a steel ratio is on show.
void ridisegno_su_movimento(forms::Form& form, std::initializer_list<forms::Control*> controls,
                            bool finestra_risultati);

void defineWindows(forms::Program& program);

} // namespace tenacor::masonry::results
