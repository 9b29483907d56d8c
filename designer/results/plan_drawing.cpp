/*
 * Draws the plan of a rod group in the verification window's picture and writes its 24 coordinate
 * captions. The input window's texts become a `PlanInput`, `planGeometry` turns that into
 * coordinates, and the same result feeds the lines, the words and the captions, so the three
 * agree. Two entry points share this path and differ only in whether the bottom right corner is
 * rounded to whole twips.
 */
#include "plan_drawing.h"

#include "common/language.h"
#include "common/number_text.h"
#include "common/plan_words.h"
#include "designer/input/ancoraggi1.h"
#include "designer/results/kernel/plan_geometry.h"
#include "designer/section/verification_window.h"

namespace tenacor::designer::results {

using namespace tenacor::forms;

namespace {

constexpr Color edgeBlue = 0xFF0000; // &H00FF0000&
constexpr int anchorWidth = 3;       // pixels
constexpr int edgeWidth = 3;
constexpr int missingEdgeWidth = 1;

// An unreadable count becomes 0, which matches no layout, so `planGeometry` returns nothing. The
// diameter stays optional instead: without it the edges are still drawn, but no circles.
PlanInput readPlanInput(Program& p, const PictureBox& picture, bool wholeBottomCorner) {
    auto& in = p.form<input::Ancoraggi1>();
    const auto format = p.services().numberFormat();
    PlanInput plan;
    plan.n = static_cast<int>(common::regionalValue(in.numero_ancoranti.text(), format).value_or(0));
    plan.c = {common::pointValue(in.c1.text()), common::pointValue(in.c2.text()),
              common::pointValue(in.c3.text()), common::pointValue(in.c4.text())};
    plan.s1 = common::pointValue(in.s1.text());
    plan.s2 = common::pointValue(in.s2.text());
    plan.d = common::regionalValue(in.d.text(), format);
    plan.Wp = picture.width();
    plan.Hp = picture.height();
    plan.wholeBottomCorner = wholeBottomCorner;
    return plan;
}

void drawPlan(Program& p, bool ownDrawing) {
    auto& verificationWindow = p.form<section::Ancoraggi3>();
    PictureBox& picture = verificationWindow.Picture1;
    Canvas& canvas = picture.canvas();
    // Plan coordinates are twips from the picture's top-left corner, so the scale is reset before
    // anything is drawn.
    canvas.resetScale();
    canvas.drawWidth = 1;
    canvas.cls();
    const PlanInput in = readPlanInput(p, picture, ownDrawing);
    const std::optional<PlanGeometry> plan = planGeometry(in);
    std::array<std::optional<double>, 24> values{};
    if (plan) {
        drawPlanGeometry(canvas, *plan);
        drawPlanWords(canvas, *plan, in, common::lingua(p), p.services().numberFormat());
        values = planCaptionValues(*plan);
    } else {
        // No layout to draw: the anchors read as anchors beyond the group.
        for (int i = 0; i < 8; ++i)
            values[9 + 2 * i] = 0;
    }
    const auto format = p.services().numberFormat();
    // The order must match `planCaptionValues`: corners at 0 to 7, then x and y per anchor from 8.
    // With two anchors, the third has an empty x at 12 and "0" at 13.
    std::vector<Label*> captions(verificationWindow.coordinate_rettangolo.begin(),
                                 verificationWindow.coordinate_rettangolo.end());
    captions.insert(captions.end(), verificationWindow.coordinate_ancoranti.begin(),
                    verificationWindow.coordinate_ancoranti.end());
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i]->setCaption(values[i] ? common::generalText(*values[i], format) : std::string());
}

} // namespace

void drawPlanGeometry(Canvas& canvas, const PlanGeometry& plan) {
    canvas.drawWidth = anchorWidth;
    canvas.drawStyle = LineStyle::Solid;
    if (plan.radius)
        for (const PlanPoint& centre : plan.anchors)
            canvas.circle(centre.x, centre.y, *plan.radius);
    for (const PlanEdge& edge : plan.edges) {
        // Width and style are set for each edge, because the previous one may have been dashed.
        canvas.drawWidth = edge.dashed ? missingEdgeWidth : edgeWidth;
        canvas.drawStyle = edge.dashed ? LineStyle::Dash : LineStyle::Solid;
        canvas.line(edge.from.x, edge.from.y, edge.to.x, edge.to.y, edgeBlue);
    }
}

common::PlanWordsInput planWordsInput(const PlanGeometry& plan, const PlanInput& in) {
    common::PlanWordsInput words;
    words.width = in.Wp;
    words.height = in.Hp;
    words.left = plan.X1;
    words.top = plan.Y1;
    words.right = plan.X2;
    // Y3 is the bottom left corner; it differs from a rounded Y4 by half a twip at most.
    words.bottom = plan.Y3;
    for (const PlanPoint& a : plan.anchors)
        words.anchors.push_back({a.x, a.y});
    words.radius = plan.radius.value_or(0);
    words.edges = in.c;
    words.edgeNames = {"c1", "c2", "c3", "c4"};
    // Two columns or more have s1 between them, two rows or more s2.
    if (in.n == 2 || in.n == 4 || in.n == 6 || in.n == 8) words.s1 = in.s1;
    // Three anchors stand in one column and get only s2; two stand in one row and get only s1.
    if (in.n == 3 || in.n == 4 || in.n == 6 || in.n == 8) words.s2 = in.s2;
    return words;
}

void drawPlanWords(Canvas& canvas, const PlanGeometry& plan, const PlanInput& in, int lingua,
                   const services::RegionalFormat& format) {
    common::printPlanWords(canvas, common::planWords(planWordsInput(plan, in), lingua, format));
}

// Rounds the bottom right corner: 2500.5 becomes 2500, and 2501.5 becomes 2502.
void disegna_ancoraggi_risultati(Program& program) {
    drawPlan(program, true);
}

// Keeps that corner exact, so its caption may show decimals.
void disegna_ancoraggi(Program& program) {
    drawPlan(program, false);
}

} // namespace tenacor::designer::results
