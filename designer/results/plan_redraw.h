// The redraws of the plan of an anchor group: the plan of a family, drawn from any window or by the
// verification window itself, and drawn again when the pointer passes over a window of the family
// or over the main window, or the keys scroll the document area, for another window may have
// covered it.
#pragma once

#include "designer/base/family.h"
#include "platform/forms/program.h"

namespace tenacor::designer::results {

// `disegna_ancoraggi`: the plan of the family.
void disegna_ancoraggi(forms::Program& program, const base::Family& family);

// `disegna_ancoraggi_risultati`: the verification window's own drawing, at the end of a run and
// when the pointer passes over that window.
void disegna_ancoraggi_risultati(forms::Program& program, const base::Family& family);

// Redraws the family's plan when its verification window shows the results of a run: what the
// windows of the family do when the pointer passes over them.
void redrawWhenResultsShown(forms::Program& program, const base::Family& family);

// `ridisegna`, the redraw of the main window's pointer events and of the keyboard scrolling: a
// narrower test than the other windows', family by family, rods first: the verification window is
// visible and its tension steel ratio is not empty.
void ridisegna(forms::Program& program);

// From now on, the pointer passing over an input or verification window (the window, and its frames
// and pictures or its buttons) redraws the plan of its family while a run's results are shown.
void connectPlanRedraws(forms::Program& program);

} // namespace tenacor::designer::results
