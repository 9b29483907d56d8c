// The plan redraw from the masonry result windows, what they announce to the input window, and
// the definition of the windows.
#include "results_windows.h"

#include "common/language.h"
#include "common/number_text.h"
#include "common/plan_chart.h"
#include "common/plan_words.h"

namespace tenacor::masonry::results {

using namespace tenacor::forms;

namespace {

bool hasResults(Program& program) {
    Form* form = program.loaded(Ancoraggi33::Name);
    if (form == nullptr) return false;
    auto& window = static_cast<Ancoraggi33&>(*form);
    return !window.betaN_acciaio.text().empty() || !window.betaV_acciaio.text().empty();
}

} // namespace

// The redraw of every result window: the plan comes back while a steel ratio is on show.
void redrawOnMove(Form& form, std::initializer_list<Control*> controls, bool resultsWindow) {
    auto ridisegna = [&form, resultsWindow](int, int, double, double) {
        Program& program = form.program();
        if (!hasResults(program)) return;
        resultEvents(program).pointerMovedOverResults(resultsWindow ? &program.form<Ancoraggi33>().corners
                                                                    : nullptr);
    };
    form.MouseMove += ridisegna;
    for (Control* c : controls)
        c->MouseMove += ridisegna;
}

ResultEvents& resultEvents(Program& program) {
    return program.globals<ResultEvents>();
}

namespace {

// What the plan writes: the left edge c1, the top one c3, the right one c2 and the bottom one c4,
// as the input window names them, and the spacings the layout has.
common::PlanWordsInput planWords(const PlanInputs& data, const AnchorPlan& plan, const PictureBox& picture) {
    common::PlanWordsInput words;
    words.width = picture.width();
    words.height = picture.height();
    // The sides as drawn: the left and the top one through the top left corner, the right one
    // through the top right and the bottom one through the bottom left.
    const DrawingCorners& a = plan.corners;
    words.left = a.X1;
    words.top = a.Y1;
    words.right = a.x2;
    words.bottom = a.Y3;
    for (std::size_t i = 1; i <= 4; ++i)
        if (plan.Xa[i]) words.anchors.push_back({*plan.Xa[i], plan.Ya[i]});
    words.radius = plan.radius;
    words.edges = {data.c1, data.c3, data.c2, data.c4};
    words.edgeNames = {"c1", "c3", "c2", "c4"};
    if (data.n == 2 || data.n == 4) words.s1 = data.s1;
    if (data.n == 4) words.s2 = data.s2;
    return words;
}

} // namespace

common::PlanChartValues planChart(Program& program, const PlanInputs& data) {
    const PictureBox& picture = program.form<Ancoraggi33>().Picture1;
    const AnchorPlan plan = computePlan(data, picture.width(), picture.height(), true);
    return common::planChartValues(planWords(data, plan, picture), common::lingua(program));
}

void redrawFrom(Program& program, const PlanInputs& data, DrawingCorners* corners) {
    auto& resultsWindow = program.form<Ancoraggi33>();
    PictureBox& picture = resultsWindow.Picture1;
    const AnchorPlan plan = computePlan(data, picture.width(), picture.height(), corners != nullptr);
    if (corners != nullptr) *corners = plan.corners;
    drawPlan(picture, plan);
    const auto format = program.services().numberFormat();
    common::printPlanWords(
        picture.canvas(), common::planWords(planWords(data, plan, picture), common::lingua(program), format));
    // The report takes the drawn coordinates from the hidden labels.
    const DrawingCorners& a = plan.corners;
    const double drawn[] = {a.X1, a.Y1, a.x2, a.y2, a.X3, a.Y3, a.X4, a.Y4};
    for (std::size_t i = 0; i < 8; ++i)
        resultsWindow.coordinate_rettangolo[i]->setCaption(common::generalText(drawn[i], format));
    for (std::size_t i = 1; i <= 4; ++i) {
        resultsWindow.coordinate_ancoranti[2 * (i - 1)]->setCaption(
            plan.Xa[i] ? common::generalText(*plan.Xa[i], format) : std::string());
        resultsWindow.coordinate_ancoranti[2 * (i - 1) + 1]->setCaption(
            common::generalText(plan.Ya[i], format));
    }
}

void defineWindows(Program& program) {
    program.define<Ancoraggi33>();
    program.define<Ancoraggi44>();
    program.define<Ancoraggi22>();
    program.define<Ancoraggi88>();
    program.define<Soll>();
    // The detail and loads windows come into being hidden, whoever touches them first.
    program.FormLoaded += [](Form& form) {
        for (const char* name : {Ancoraggi44::Name, Ancoraggi22::Name, Ancoraggi88::Name, Soll::Name})
            if (form.name() == name) form.hide();
    };
}

} // namespace tenacor::masonry::results