// The projected areas of the distributed group on the windows: the characteristic values read from
// the certification window, the edge distances and spacings from the input window, the areas of the
// tensioned anchors shown in cm² on the tension detail window.
#pragma once

#include "designer/loads/kernel/load_distribution.h"
#include "platform/forms/program.h"

#include <optional>
#include <string>
#include <vector>

namespace tenacor::designer::areas {

// mm²
struct ProjectedAreas {
    double AcN = 0;  // concrete cone, tensioned anchors
    double ApN = 0;  // combined pull-out and concrete, tensioned anchors
    double AspN = 0; // splitting, tensioned anchors
    double AVNc = 0; // whole group, cone values
    double AVNp = 0; // whole group, bond values
};

struct AreasOutcome {
    // The certification boxes that are empty or hold no number: nothing is computed without them.
    std::vector<std::string> unreadable;
    ProjectedAreas areas;
};

AreasOutcome projectedAreas(forms::Program& program, const loads::Distribution& distribution);

void clearAreas(forms::Program& program);

struct AreaWindows;
// The same on the windows of either family.
AreasOutcome projectedAreas(forms::Program& program, const AreaWindows& windows,
                            const loads::Distribution& distribution);

// The areas of the last run that computed them; cleared with the boxes.
struct PublishedAreas {
    std::optional<ProjectedAreas> last;
};

} // namespace tenacor::designer::areas
