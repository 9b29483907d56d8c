// The layout of the detail windows that "Dettagli" shows after a completed run, and the clicks on
// the rod verification window that put them away.
#pragma once

#include "detail_windows.h"
#include "platform/forms/program.h"

namespace tenacor::designer::results {

// The layout of "Dettagli" after a completed run of either family, given which of the verification
// window's tension and shear frames the run left on screen: the certification data at the top left,
// the tension details where an anchor carries tension, the shear details where one carries shear
// (beside the tension details, or in their place), the seismic details under them when the seismic
// verification is asked for, and the close button of the one window that closes them all.
void showDetails(forms::Program& program, const DetailSet& set, bool tension, bool shear);

// The bar verification window's "Dettagli" after a completed bar run: `Barre8` at the top left,
// `Barre4` when the tension frame is shown, `Barre2` beside it or in its place when the shear frame
// is, `Barre6` and `Barre7` under them with the seismic verification, and one close button.
void showBarDetails(forms::Program& program, bool tension, bool shear);

// A completed run puts away the detail windows of the run before it (the bar loads window stays),
// before its own are asked for.
void hideDetailsAfterRun(forms::Program& program, const DetailSet& set);

// Hides the detail windows of the set that are on screen, the loads window included.
void hideShownDetails(forms::Program& program, const DetailSet& set);

// A new design closes the detail windows of the last one; the loads window stays open.
void closeDetailsOfNewDesign(forms::Program& program, const DetailSet& set);

// Connects the clicks on the verification window that put the details away, when it loads.
void connectVerificationWindow(forms::Program& program);

} // namespace tenacor::designer::results
