// Pry-out of a bar group rated bar by bar, for a group whose shear components do not all act one
// way: every bar with its own projected areas and edge distances, from the basic resistances and
// reference areas that the tension details show; the bar with the largest ratio of shear to
// resistance governs, and its frame gives the resistance of the group's pry-out row. The run shows
// that frame in the pry-out frame of the bar shear details.
#pragma once

#include "designer/pryout/kernel/governing_anchor_frame.h"
#include "designer/verification/bar_run.h"
#include "designer/verification/kernel/bar_checks.h"

namespace tenacor::designer::pryout {

verification::Computed<GoverningAnchorFrame> barPryoutByBar(const verification::BarGroup& g,
                                                            const verification::BarCertification& cert,
                                                            const verification::BarTension& tension,
                                                            const std::array<double, 9>& V);

// The rating of the bar run: the governing bar shown in the pry-out frame of the bar shear details,
// as the rod window shows its governing anchor, and its resistance and shear for the check.
verification::Computed<verification::PryoutOfBar> ratePryoutByBar(forms::Program& program,
                                                                  const verification::BarGroup& g,
                                                                  const verification::BarCertification& cert,
                                                                  const verification::BarTension& tension,
                                                                  const verification::BarLoads& loads);

} // namespace tenacor::designer::pryout
