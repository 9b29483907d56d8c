#include "designer/results/kernel/plan_geometry.h"

#include <cmath>

namespace tenacor::designer::results {

namespace {
// Footprint per layout as multiples: W = c1 + c3 + cols_s1 s1, H = c2 + c4 + rows_s2 s2; with both
// edges of a direction absent, twice the extent of the group (0 for a single column or row).
struct LayoutSpan {
    int n;
    double spacings1, spacings2; // spacings across the group in each direction
    // Offsets of each anchor's centre from the picture centre in units of s1 k and s2 k.
    std::array<PlanPoint, 8> offsets;
    int rightAnchor, bottomAnchor; // anchors standing in the right column and the bottom row
};
constexpr LayoutSpan layoutSpans[] = {
    {1, 0, 0, {{{0, 0}}}, 1, 1},
    {2, 1, 0, {{{-0.5, 0}, {0.5, 0}}}, 2, 2},
    {3, 0, 2, {{{0, -1}, {0, 0}, {0, 1}}}, 1, 3},
    {4, 1, 1, {{{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}}}, 2, 3},
    {6, 1, 2, {{{-0.5, -1}, {-0.5, 1}, {-0.5, 0}, {0.5, 0}, {0.5, -1}, {0.5, 1}}}, 4, 2},
    {8, 2, 2, {{{-1, -1}, {-1, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}}}, 5, 2},
};

const LayoutSpan* spanOf(int n) {
    for (const auto& span : layoutSpans)
        if (span.n == n) return &span;
    return nullptr;
}

// Halves go to the even neighbour, as the corner below the group has always been kept.
double roundHalfEven(double v) {
    const double down = std::floor(v);
    const double rest = v - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    return std::fmod(down, 2) == 0 ? down : down + 1;
}
} // namespace

PlanFootprint planFootprint(int n, const std::array<double, 4>& c, double s1, double s2) {
    const LayoutSpan* span = spanOf(n);
    if (!span) return {};
    PlanFootprint f;
    f.W = c[0] == 0 && c[2] == 0 ? 2 * span->spacings1 * s1 : c[0] + span->spacings1 * s1 + c[2];
    f.H = c[1] == 0 && c[3] == 0 ? 2 * span->spacings2 * s2 : c[1] + span->spacings2 * s2 + c[3];
    return f;
}

double planScale(const PlanFootprint& f, double Wp, double Hp) {
    const double rx = f.W != 0 ? (Wp - 2 * planMargin) / f.W : 0;
    const double ry = f.H != 0 ? (Hp - 2 * planMargin) / f.H : 0;
    if (rx == 0 && ry == 0) return planFallbackScale;
    if (rx == 0) return ry;
    if (ry == 0) return rx;
    return rx <= ry ? rx : ry;
}

std::vector<PlanPoint> anchorCentres(int n, double s1, double s2, double k, double Wp, double Hp) {
    std::vector<PlanPoint> centres;
    const LayoutSpan* span = spanOf(n);
    if (!span) return centres;
    const double u = s1 * k, v = s2 * k;
    for (int i = 0; i < n; ++i)
        centres.push_back({Wp / 2 + span->offsets[i].x * u, Hp / 2 + span->offsets[i].y * v});
    return centres;
}

std::optional<PlanGeometry> planGeometry(const PlanInput& in) {
    const LayoutSpan* span = spanOf(in.n);
    if (!span) return std::nullopt;
    PlanGeometry p;
    p.k = planScale(planFootprint(in.n, in.c, in.s1, in.s2), in.Wp, in.Hp);
    p.anchors = anchorCentres(in.n, in.s1, in.s2, p.k, in.Wp, in.Hp);
    if (in.d) p.radius = *in.d * p.k / 2;

    // Anchor 1 stands in the left column and the top row.
    const PlanPoint& topLeft = p.anchors[0];
    const PlanPoint& right = p.anchors[span->rightAnchor - 1];
    const PlanPoint& bottom = p.anchors[span->bottomAnchor - 1];
    const auto& c = in.c;
    p.X1 = topLeft.x - c[0] * p.k / 2;
    p.Y1 = topLeft.y - c[1] * p.k / 2;
    p.X2 = right.x + c[2] * p.k / 2;
    p.Y2 = p.Y1;
    p.X3 = p.X1;
    p.Y3 = bottom.y + c[3] * p.k / 2;
    p.X4 = p.X2;
    const auto bottomCorner = [&in](double y) { return in.wholeBottomCorner ? roundHalfEven(y) : y; };
    p.Y4 = bottomCorner(p.Y3);

    // A side without an edge moves to the margin; the left one also takes the rounded bottom.
    if (c[0] == 0) {
        p.X1 = p.X3 = planMargin;
        p.Y3 = p.Y4;
    }
    if (c[1] == 0) p.Y1 = p.Y2 = planMargin;
    if (c[2] == 0) p.X2 = p.X4 = in.Wp - planMargin;
    if (c[3] == 0) {
        p.Y3 = in.Hp - planMargin;
        p.Y4 = bottomCorner(p.Y3);
    }

    p.edges = {{
        {{p.X1, p.Y1}, {p.X3, p.Y3}, c[0] == 0},
        {{p.X1, p.Y1}, {p.X2, p.Y2}, c[1] == 0},
        {{p.X2, p.Y2}, {p.X4, p.Y4}, c[2] == 0},
        {{p.X3, p.Y3}, {p.X4, p.Y4}, c[3] == 0},
    }};
    return p;
}

std::array<std::optional<double>, 24> planCaptionValues(const PlanGeometry& plan) {
    std::array<std::optional<double>, 24> values{plan.X1, plan.Y1, plan.X2, plan.Y2,
                                                 plan.X3, plan.Y3, plan.X4, plan.Y4};
    for (int i = 0; i < 8; ++i) {
        const bool drawn = i < static_cast<int>(plan.anchors.size());
        values[8 + 2 * i] = drawn ? std::optional(plan.anchors[i].x) : std::nullopt;
        values[9 + 2 * i] = drawn ? plan.anchors[i].y : 0;
    }
    return values;
}

} // namespace tenacor::designer::results
