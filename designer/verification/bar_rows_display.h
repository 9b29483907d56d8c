// The results of a bar group on the bar verification window: the frames by the forces on the
// bars, the tension and shear rows (a waived check behind the notice of its row), the clause
// captions and notes of the simplified procedures, and the interaction. Each value is written
// once, as two-decimal text in the regional format; colours come from the unrounded ratios.
#pragma once

#include "designer/section/bar_verification_window.h"
#include "designer/verification/kernel/bar_checks.h"
#include "designer/verification/kernel/group_layout.h"
#include "platform/services/services.h"

namespace tenacor::designer::verification {

void showBarFrames(section::Barre3& window, const Frames& frames);
void showBarTension(section::Barre3& window, const BarTension& tension, int lingua,
                    const services::RegionalFormat& format);
void showBarShear(section::Barre3& window, const BarShear& shear, int lingua,
                  const services::RegionalFormat& format);

} // namespace tenacor::designer::verification
