#include "common/plan_chart.h"

#include "common/language.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tenacor::common {

PlanChartValues planChartValues(const PlanWordsInput& in, int lingua) {
    const services::RegionalFormat format =
        lingua == English ? services::RegionalFormat::english() : services::RegionalFormat::italian();
    PlanChartValues values;
    const std::array<std::array<double, 4>, 4> sides{{{in.left, in.top, in.left, in.bottom},
                                                      {in.left, in.top, in.right, in.top},
                                                      {in.right, in.top, in.right, in.bottom},
                                                      {in.left, in.bottom, in.right, in.bottom}}};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const std::string series = in.edges[side] > 0 ? "edge" : "free";
        for (std::size_t end = 0; end < 2; ++end) {
            const std::string number = std::to_string(2 * side + end + 1);
            values.numbers[series + "X" + number] = sides[side][2 * end];
            values.numbers[series + "Y" + number] = sides[side][2 * end + 1];
        }
    }
    const std::array<double, 4> uprights{in.left, in.right, planWordsBorder, in.width - planWordsBorder};
    const auto held = [&uprights](double x) {
        return std::any_of(uprights.begin(), uprights.end(),
                           [x](double u) { return std::abs(x - u) <= kPlanWordHeld; });
    };
    const auto words = planWords(in, lingua, format);
    for (std::size_t i = 0; i < words.size() && i < kPlanChartWords; ++i) {
        const PlacedWords& w = words[i];
        const std::string number = std::to_string(i + 1);
        const bool start = held(w.x), end = held(w.x + w.w);
        const std::string point = start && !end ? "Start" : end && !start ? "End" : "Mid";
        values.numbers["word" + point + "X" + number] = point == "Start" ? w.x
                                                        : point == "End" ? w.x + w.w
                                                                         : w.x + w.w / 2;
        values.numbers["word" + point + "Y" + number] = w.y + w.h / 2;
        values.texts["word" + number] = w.text;
    }
    return values;
}

} // namespace tenacor::common
