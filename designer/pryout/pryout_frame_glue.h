// The pry-out rated anchor by anchor on the windows: every anchor of the group by the lower of its
// cone and bond resistances (`pryout_aderenza`) or by its cone resistance alone (`pryout_cono`,
// the product verified by ETAG 001 Annex C). Each reads the input window, the certification values
// and the shear of every anchor, and writes the governing anchor's values and symbols into the
// pry-out frame of the shear detail window. The frame is emptied first, so that a value of an
// earlier run is never read; an anchor whose resistance cannot be computed leaves it empty and the
// error names what is missing.
#pragma once

#include "designer/pryout/kernel/governing_anchor_frame.h"
#include "designer/verification/detail_values.h"
#include "designer/verification/pryout_by_anchor.h"
#include "platform/forms/program.h"

namespace tenacor::designer::pryout {

// Writes the values of the governing anchor (or bar) into the pry-out frame of its family's shear
// details, with the symbols of the set it shows: the rod and the bar windows show them alike.
void showGoverningAnchor(const verification::DetailTarget& target, const GoverningAnchorFrame& f);

// The frame for the basic values of this run: the bond chain takes part when they hold it. The
// governing anchor's N_Rk and shear are returned as the frame shows them.
verification::Computed<verification::PryoutAnchorCase>
pryoutFrame(forms::Program& program, const verification::PryoutBasicValues& basics);

// The same with the basic values that the tension details show.
verification::Computed<verification::PryoutAnchorCase> pryout_aderenza(forms::Program& program);
verification::Computed<verification::PryoutAnchorCase> pryout_cono(forms::Program& program);

// Empties every value of the pry-out frame; a shear detail window that is not loaded holds none.
void clearPryoutFrame(forms::Program& program);

// Empties the frame whenever an input of the rods changes.
void subscribeToDesignEvents(forms::Program& program);

} // namespace tenacor::designer::pryout
