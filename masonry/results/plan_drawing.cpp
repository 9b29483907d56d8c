#include "plan_drawing.h"

#include <algorithm>
#include <cmath>

namespace tenacor::masonry::results {

namespace {

constexpr forms::Color blue = forms::rgb(0, 0, 255);

// Whole twips as a 16-bit variable holds them: halves go to the even neighbour.
double evenWhole(double value) {
    return std::nearbyint(value);
}

} // namespace

AnchorPlan computePlan(const PlanInputs& data, double Wp, double Hp, bool Y4_whole) {
    const double m = planMargin;
    const int n = data.n;
    // Footprint of the group with its edges [mm]. Without both side edges the spacing alone
    // sets the width; a single anchor has no spacing to fall back on, so its side may be 0.
    double W = data.c1 + data.c2;
    double H = data.c3 + data.c4;
    if (n == 2 || n == 4) W = (data.c1 == 0 && data.c2 == 0) ? 2 * data.s1 : data.c1 + data.s1 + data.c2;
    if (n == 4) H = (data.c3 == 0 && data.c4 == 0) ? 2 * data.s2 : data.c3 + data.s2 + data.c4;

    // A ratio whose footprint side is 0 is absent.
    const std::optional<double> kx = W != 0 ? std::optional((Wp - 2 * m) / W) : std::nullopt;
    const std::optional<double> ky = H != 0 ? std::optional((Hp - 2 * m) / H) : std::nullopt;
    AnchorPlan plan;
    if (kx && ky) {
        plan.k = std::min(*kx, *ky);
    } else if (kx || ky) {
        plan.k = kx ? *kx : *ky;
    } else {
        plan.k = scaleWithoutEdges;
    }
    const double k = plan.k;
    plan.radius = k * data.d / 2;

    auto& Xa = plan.Xa;
    auto& Ya = plan.Ya;
    if (n == 1) {
        Xa[1] = Wp / 2;
        Ya[1] = Hp / 2;
    } else if (n == 2) {
        Xa[1] = (Wp - k * data.s1) / 2;
        Xa[2] = (Wp + k * data.s1) / 2;
        Ya[1] = Ya[2] = Hp / 2;
    } else if (n == 4) {
        Xa[1] = Xa[3] = (Wp - k * data.s1) / 2;
        Xa[2] = Xa[4] = (Wp + k * data.s1) / 2;
        Ya[1] = Ya[2] = (Hp - k * data.s2) / 2;
        Ya[3] = Ya[4] = (Hp + k * data.s2) / 2;
    }

    // The sides stand at half the scaled edge distance from the outer anchors.
    DrawingCorners& a = plan.corners;
    const int right = n == 1 ? 1 : 2;
    const int low = n == 1 ? 1 : (n == 2 ? 2 : 3);
    a.X1 = Xa[1].value_or(0) - k * data.c1 / 2;
    a.x2 = Xa[static_cast<std::size_t>(right)].value_or(0) + k * data.c2 / 2;
    a.Y1 = Ya[1] - k * data.c3 / 2;
    a.Y3 = Ya[static_cast<std::size_t>(low)] + k * data.c4 / 2;
    a.X3 = a.X1;
    a.X4 = a.x2;
    a.y2 = a.Y1;
    a.Y4 = Y4_whole ? evenWhole(a.Y3) : a.Y3;

    // A side without an edge lies on the margin.
    if (data.c1 == 0) {
        a.X1 = a.X3 = m;
        // The left side ends where the bottom-right corner is held.
        a.Y3 = a.Y4;
    }
    if (data.c3 == 0) a.Y1 = a.y2 = m;
    if (data.c2 == 0) a.x2 = a.X4 = Wp - m;
    if (data.c4 == 0) {
        a.Y3 = Hp - m;
        a.Y4 = Y4_whole ? evenWhole(a.Y3) : a.Y3;
    }
    plan.edge = {data.c1 != 0, data.c3 != 0, data.c2 != 0, data.c4 != 0};
    return plan;
}

void drawPlan(forms::PictureBox& picture, const AnchorPlan& plan) {
    forms::Canvas& canvas = picture.canvas();
    canvas.resetScale();
    canvas.drawWidth = 1;
    canvas.drawStyle = forms::LineStyle::Solid;
    canvas.cls();

    canvas.drawWidth = 3;
    for (std::size_t i = 1; i <= 4; ++i)
        if (plan.Xa[i]) canvas.circle(*plan.Xa[i], plan.Ya[i], plan.radius, forms::colors::black);

    const DrawingCorners& a = plan.corners;
    const struct {
        double x1, y1, x2, y2;
    } sides[] = {{a.X1, a.Y1, a.X3, a.Y3},
                 {a.X1, a.Y1, a.x2, a.y2},
                 {a.x2, a.y2, a.X4, a.Y4},
                 {a.X3, a.Y3, a.X4, a.Y4}};
    for (std::size_t i = 0; i < 4; ++i) {
        canvas.drawWidth = plan.edge[i] ? 3 : 1;
        canvas.drawStyle = plan.edge[i] ? forms::LineStyle::Solid : forms::LineStyle::Dash;
        canvas.line(sides[i].x1, sides[i].y1, sides[i].x2, sides[i].y2, blue);
    }
    canvas.drawWidth = 1;
    canvas.drawStyle = forms::LineStyle::Solid;
}

} // namespace tenacor::masonry::results
