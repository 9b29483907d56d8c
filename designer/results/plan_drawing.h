// The plan of the rod group on the verification window's picture: the anchors as circles of the
// rod's diameter, the member edges in blue (thick and solid where an edge distance is given, thin
// and dashed along the margin where it is not), and the drawn corners and centres in the hidden
// coordinate labels that the report copies. The picture keeps no drawing: every call wipes it and
// draws it anew from the input window.
#pragma once

#include "common/plan_words.h"
#include "designer/results/kernel/plan_geometry.h"
#include "platform/forms/canvas.h"
#include "platform/forms/program.h"
#include "platform/services/services.h"

namespace tenacor::designer::results {

// `disegna_ancoraggi_risultati`: the verification window's own drawing, at the end of a run and
// when the pointer passes over it; the bottom corner is kept as a whole number of twips.
void disegna_ancoraggi_risultati(forms::Program& program);

// `disegna_ancoraggi`: the same drawing from every other window, with the bottom corner exact.
void disegna_ancoraggi(forms::Program& program);

// Draws the anchors as circles and the member edges of the plan on the canvas, over what it holds;
// the bar plan draws the same way.
void drawPlanGeometry(forms::Canvas& canvas, const PlanGeometry& plan);

// Writes on the plan what it draws: each side with its edge distance, c1 at the left, c2 at the top,
// c3 at the right and c4 at the bottom as the input window names them, the spacings, and that the
// edges stand at half their distance.
// What the plan writes, as the words' input: the drawn outline and anchors, the sides' distances
// and names, the spacings the layout has. The report's chart writes the same.
common::PlanWordsInput planWordsInput(const PlanGeometry& plan, const PlanInput& in);

void drawPlanWords(forms::Canvas& canvas, const PlanGeometry& plan, const PlanInput& in, int lingua,
                   const services::RegionalFormat& format);

} // namespace tenacor::designer::results
