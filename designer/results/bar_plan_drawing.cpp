#include "designer/results/bar_plan_drawing.h"

#include "common/language.h"
#include "common/number_text.h"
#include "designer/results/kernel/bar_plan_geometry.h"
#include "designer/results/plan_drawing.h"
#include "designer/section/bar_verification_window.h"

namespace tenacor::designer::results {

using namespace tenacor::forms;

namespace {
constexpr const char* edgeBoxes[4] = {"Text85", "Text87", "Text45", "Text46"};

double typed(const Form& input, const char* box) {
    const Control* c = input.find(box);
    return c ? common::pointValue(c->text()) : 0;
}

std::optional<double> listed(const Form& input, const char* list, const services::RegionalFormat& format) {
    const Control* c = input.find(list);
    return c ? common::regionalValue(c->text(), format) : std::nullopt;
}
} // namespace

void bar::disegna_ancoraggi_risultati(Program& program) {
    Form* input = program.loaded("Barre1");
    auto* window = dynamic_cast<section::Barre3*>(program.loaded(section::Barre3::Name));
    if (!input || !window) return;
    const services::RegionalFormat format = program.services().numberFormat();
    const std::optional<double> n = listed(*input, "Combo11", format);
    if (!n) return;
    PlanInput in;
    in.n = static_cast<int>(*n);
    for (int e = 0; e < 4; ++e)
        in.c[e] = typed(*input, edgeBoxes[e]);
    in.s1 = typed(*input, "Text50");
    in.s2 = typed(*input, "Text54");
    in.d = listed(*input, "Combo1", format);
    in.Wp = window->Picture1.width();
    in.Hp = window->Picture1.height();
    const std::optional<PlanGeometry> plan = planGeometry(in);
    if (!plan) return;

    Canvas& canvas = window->Picture1.canvas();
    canvas.cls();
    drawPlanGeometry(canvas, *plan);
    drawPlanWords(canvas, *plan, in, common::lingua(program), format);
    const std::array<std::string, 24> captions = barPlanCaptions(*plan, format);
    const std::array<Label*, 24> labels = window->coordinateCaptions();
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->setCaption(captions[i]);
}

} // namespace tenacor::designer::results
