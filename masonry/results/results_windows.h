// The windows that show a masonry verification: the results window below the input window, the
// tension and shear details, the certification data and the loads per anchor. Their boxes hold
// the results as two-decimal regional text; the verification fills them and an input change
// empties them. This header gathers them with what they announce to the input window above them,
// the plan redraw and their definition.
#pragma once

#include "ancoraggi33.h"
#include "common/plan_chart.h"
#include "detail_windows.h"
#include "plan_drawing.h"
#include "platform/forms/event.h"
#include "platform/forms/forms.h"
#include "soll.h"

#include <initializer_list>

namespace tenacor::masonry::results {

// What the result windows announce to the input window, which subscribes when it defines its
// windows and answers from its boxes: the results never reach up into the input.
struct ResultEvents {
    // The pointer moved over a result window while a result is on show: the plan comes back, its
    // corners kept in the results window's variables (`corners`) or local to the call (nullptr).
    forms::Event<DrawingCorners*> pointerMovedOverResults;
    // The loads window came into being or was shown: it shows the scheme of the design's anchors.
    forms::Event<Soll&> loadsWindowShown;
};
ResultEvents& resultEvents(forms::Program& program);

// Draws the plan of `dati` on the results window from a window's redraw: the corners either in
// the results window's variables (rounded bottom right) or local to the call.
void redrawFrom(forms::Program& program, const PlanInputs& data, DrawingCorners* corners);
// The outline, the sides and the words of the plan of `dati` as the report's chart draws them:
// those of the results window's own drawing, in the program's language.
common::PlanChartValues planChart(forms::Program& program, const PlanInputs& data);

// The redraw of every result window: the plan comes back while a steel ratio is on show.
void redrawOnMove(forms::Form& form, std::initializer_list<forms::Control*> controls, bool resultsWindow);

void defineWindows(forms::Program& program);

} // namespace tenacor::masonry::results
