// What the rod and the bar run take from the subsystems above the verification, wired in this one
// place: the pry-out rated anchor by anchor (pryout), and for bars the resin data, the load
// distribution, the pry-out rated bar by bar and the detail values (bars, pryout).
#pragma once

#include "designer/verification/bar_run.h"
#include "designer/verification/pryout_by_anchor.h"

namespace tenacor::designer::commands {

class WindowRodSteps : public verification::RodRunSteps {
public:
    verification::Computed<verification::PryoutAnchorCase>
    pryoutByAnchor(forms::Program& program, const verification::PryoutBasicValues& basics) const override;
};

class WindowBarSteps : public verification::BarRunSteps {
public:
    void clear(forms::Program& program) const override;
    verification::BarResinData resinData(forms::Program& program) const override;
    verification::BarDistribution distribute(forms::Program& program) const override;
    verification::Computed<verification::PryoutOfBar>
    pryoutByBar(forms::Program& program, const verification::BarGroup& group,
                const verification::BarCertification& certification, const verification::BarTension& tension,
                const verification::BarLoads& loads) const override;
    void showDetails(forms::Program& program, const verification::BarTension& tension,
                     const verification::BarShear& shear) const override;
};

} // namespace tenacor::designer::commands
