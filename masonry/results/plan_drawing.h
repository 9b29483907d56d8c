// The plan of a masonry anchor group: the anchors as circles, the four sides of the wall as lines
// (thick and solid where the wall has an edge, thin and dashed on the margin where it has none),
// scaled to fit the picture and centred in it. The geometry is worked out apart from the drawing
// so that the numbers can be checked on their own.
#pragma once

#include "platform/forms/picture_box.h"

#include <array>
#include <optional>

namespace tenacor::masonry::results {

// The inputs of one drawing, as read from the input window.
struct PlanInputs {
    int n = 1;     // number of anchors: 1, 2 or 4
    double d = 0;  // rod diameter [mm]
    double c1 = 0; // left edge [mm]; 0: no edge on that side
    double c2 = 0; // right edge [mm]
    double c3 = 0; // top edge [mm]
    double c4 = 0; // bottom edge [mm]
    double s1 = 0; // spacing along the wall [mm]
    double s2 = 0; // spacing up the wall [mm]
    bool operator==(const PlanInputs&) const = default;
};

// Corners of the edge rectangle [twips]: top left, top right, bottom left, bottom right.
struct DrawingCorners {
    double X1 = 0, Y1 = 0, x2 = 0, y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};

struct AnchorPlan {
    double k = 0;                              // scale [twips/mm]
    double radius = 0;                         // circle radius [twips]
    std::array<std::optional<double>, 5> Xa{}; // anchor centres 1 to 4; empty where none
    std::array<double, 5> Ya{};                // 0 where no anchor
    DrawingCorners corners;
    std::array<bool, 4> edge{}; // edge on the sides of c1, c3, c2, c4
};

constexpr double planMargin = 250;       // twips on every side
constexpr double scaleWithoutEdges = 20; // twips per mm when no footprint fixes it

// The plan in a picture of Wp by Hp twips. With `Y4_whole` the corners are held as a window's
// variables, whose bottom-right y is a whole twip (halves to the even one).
AnchorPlan computePlan(const PlanInputs& data, double Wp, double Hp, bool Y4_whole);

// Wipes the picture and draws the plan on it.
void drawPlan(forms::PictureBox& picture, const AnchorPlan& plan);

} // namespace tenacor::masonry::results
