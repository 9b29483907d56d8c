#include "plan_numbers.h"

#include "common/language.h"
#include "common/number_text.h"
#include "common/plan_chart.h"
#include "designer/input/input_window.h"
#include "designer/results/kernel/plan_geometry.h"
#include "designer/results/plan_drawing.h"
#include "designer/section/family_verification.h"

#include <array>

namespace tenacor::designer::reports {

namespace {

// The captions in the order of the plan's values: the four corners of the member, then x and y
// of anchors 1 to 8 (the window has no Label110, Label115, Label121 or Label123).
constexpr std::array<const char*, 24> captionLabels{
    "Label97",  "Label98",  "Label99",  "Label100", "Label101", "Label102", "Label103", "Label104",
    "Label105", "Label106", "Label107", "Label108", "Label109", "Label111", "Label112", "Label113",
    "Label114", "Label116", "Label117", "Label118", "Label119", "Label120", "Label122", "Label124"};

// A typed length as the window's plan reads it: point text, whatever the regional format, so that
// the report plots the plan the window shows ("150.5" is 150.5 mm under an Italian format too).
double lengthOf(const forms::TextBox& box) {
    return common::pointValue(box.text());
}

// The plan as the verification window draws it.
struct PlanDrawn {
    results::PlanInput input;
    results::PlanGeometry geometry;
};
// The outline, the sides and the words of the chart, in the program's language.
common::PlanChartValues chartValues(forms::Program& program, const PlanDrawn& drawn) {
    return common::planChartValues(results::planWordsInput(drawn.geometry, drawn.input),
                                   common::lingua(program));
}

std::optional<PlanDrawn> planDrawn(forms::Program& program, const base::Family& family) {
    auto& in = static_cast<input::InputWindow&>(program.form(input::inputWindowName(family)));
    const auto& picture = section::verificationWindow(program, family).Picture1;
    const services::RegionalFormat format = program.services().numberFormat();
    results::PlanInput plan;
    plan.n = static_cast<int>(common::pointValue(in.numero_ancoranti.text()));
    plan.c = {lengthOf(in.c1), lengthOf(in.c2), lengthOf(in.c3), lengthOf(in.c4)};
    plan.s1 = lengthOf(in.s1);
    plan.s2 = lengthOf(in.s2);
    plan.d = common::regionalValue(in.d.text(), format);
    plan.Wp = picture.width();
    plan.Hp = picture.height();

    const auto geometry = results::planGeometry(plan);
    if (!geometry) return std::nullopt;
    return PlanDrawn{plan, *geometry};
}

} // namespace

std::map<std::string, std::optional<double>> planNumbers(forms::Program& program,
                                                         const base::Family& family) {
    std::map<std::string, std::optional<double>> numbers;
    const auto drawn = planDrawn(program, family);
    if (!drawn) return numbers;
    auto values = results::planCaptionValues(drawn->geometry);
    // An anchor the layout lacks has no point to plot: its y goes blank with its x, where the
    // window's caption shows 0.
    constexpr std::size_t firstAnchor = 8;
    for (std::size_t i = firstAnchor; i + 1 < values.size(); i += 2)
        if (!values[i]) values[i + 1].reset();
    for (std::size_t i = 0; i < captionLabels.size(); ++i)
        numbers[captionLabels[i]] = values[i];
    for (const auto& [name, value] : chartValues(program, *drawn).numbers)
        numbers[name] = value;
    return numbers;
}

std::map<std::string, std::string> planTexts(forms::Program& program, const base::Family& family) {
    const auto drawn = planDrawn(program, family);
    return drawn ? chartValues(program, *drawn).texts : std::map<std::string, std::string>{};
}

report::FormsBoxSource::PlanNumbers planSource(forms::Program& program, const base::Family& family) {
    return [numbers = planNumbers(program, family),
            window = std::string(section::verificationWindowName(family))](
               const report::ControlName& name) -> std::optional<double> {
        if (name.window != window) return std::nullopt;
        const auto it = numbers.find(name.control);
        return it == numbers.end() ? std::nullopt : it->second;
    };
}

report::FormsBoxSource::PlanTexts planTextSource(forms::Program& program, const base::Family& family) {
    return
        [texts = planTexts(program, family), window = std::string(section::verificationWindowName(family))](
            const report::ControlName& name) -> std::optional<std::string> {
            if (name.window != window) return std::nullopt;
            const auto it = texts.find(name.control);
            return it == texts.end() ? std::nullopt : std::optional(it->second);
        };
}

} // namespace tenacor::designer::reports
