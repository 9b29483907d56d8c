#include "designer/results/kernel/bar_plan_geometry.h"

#include "common/number_text.h"

#include <cmath>

namespace tenacor::designer::results {

namespace {
constexpr int Y4caption = 7;
}

std::array<std::string, 24> barPlanCaptions(const PlanGeometry& plan,
                                            const services::RegionalFormat& format) {
    const auto values = planCaptionValues(plan);
    std::array<std::string, 24> texts;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) texts[i] = common::generalText(*values[i], format);
    // Whole twips: digits and a sign, never a separator, whatever the size.
    texts[Y4caption] = std::to_string(static_cast<long long>(std::llround(plan.Y4)));
    return texts;
}

} // namespace tenacor::designer::results
