// The plan of a rod group as numbers, for the drawing on the verification window and the report:
// the anchors at their true spacings and diameter at one scale, centred in the picture, and each
// member edge at half its scaled edge distance from the outer anchors, or dashed along the
// picture margin where the member has no edge. Coordinates in twips from the picture's top-left
// corner, y downwards; lengths of the group in mm. Every coordinate is a double, so no picture
// size overflows them.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace tenacor::designer::results {

constexpr double planMargin = 250;       // twips on each side of the picture
constexpr double planFallbackScale = 20; // twips per mm when no direction can be fitted

struct PlanInput {
    int n = 1;                 // anchors: 1, 2, 3, 4, 6 or 8
    std::array<double, 4> c{}; // edge distances c1 to c4 [mm], 0: no edge on that side
    double s1 = 0, s2 = 0;     // spacings [mm]
    std::optional<double> d;   // rod diameter [mm], none when its text is not a number
    double Wp = 0, Hp = 0;     // outer size of the picture [twips]
    // The verification window's own drawing keeps the bottom right corner as a whole number of
    // twips (halves to the even one), which a missing left edge passes to the bottom left corner;
    // the redraws of the other windows keep it exact.
    bool wholeBottomCorner = true;
};

// Width W and height H of the area to fit [mm]; a direction with both edges absent and more than
// one column (row) fits twice the group's extent; 0 where nothing can be fitted.
struct PlanFootprint {
    double W = 0, H = 0;
};
PlanFootprint planFootprint(int n, const std::array<double, 4>& c, double s1, double s2);

// Scale k [twips per mm]: the smaller of the two ratios of the picture within its margins to the
// footprint (the width's on a tie), the one that can be computed when the other cannot, and the
// fallback when neither can.
double planScale(const PlanFootprint& f, double Wp, double Hp);

struct PlanPoint {
    double x = 0, y = 0;
};

// Centres of anchors 1 to n, in the order the plan numbers them (anchor 1 at the top left).
std::vector<PlanPoint> anchorCentres(int n, double s1, double s2, double k, double Wp, double Hp);

struct PlanEdge {
    PlanPoint from, to;
    bool dashed = false; // no edge on that side: thin dashed line at the margin
};

struct PlanGeometry {
    double k = 0;
    std::vector<PlanPoint> anchors;
    std::optional<double> radius; // d k / 2; none without a diameter
    // X1, Y1 top left; X2, Y2 top right; X3, Y3 bottom left; X4, Y4 bottom right
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
    std::array<PlanEdge, 4> edges{}; // left, top, right, bottom, in drawing order
};

// The whole plan; none for a number of anchors outside the six layouts.
std::optional<PlanGeometry> planGeometry(const PlanInput& in);

// The 24 values of the coordinate captions in their order: X1, Y1, X2, Y2, X3, Y3, X4, Y4, then
// x and y of anchors 1 to 8; an anchor beyond n has no x (an empty caption) and y 0.
std::array<std::optional<double>, 24> planCaptionValues(const PlanGeometry& plan);

} // namespace tenacor::designer::results
