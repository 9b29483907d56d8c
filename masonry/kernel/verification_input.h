// What a verification of anchors in a masonry wall needs to know: the unit and its joints, the
// rod, the lever-arm case, the group geometry and the design actions. Plain numbers in the units
// the input window shows (mm, kN, kNm, N/mm²); the caller reads the boxes once and fills these.
#pragma once

namespace tenacor::masonry::verification {

// The six masonry units, in the order of the unit list of the input window.
enum class UnitType {
    solidBrick,       // "''Mattone pieno''"
    doubleUniBrick,   // "''Mattone Doppio UNI''"
    hollowBrick,      // "''Forato''"
    briqueCreuseRc40, // "''Brique cresue RC 40''"
    porotherm25,      // "''Porotherm 25 P+W''"
    hlzB1Nf,          // "''HIz B - 1.0 1NF 12-1''"
};
inline constexpr int unitTypeCount = 6;

// How the units lie in the wall; the header position swaps the unit's length and width.
enum class UnitPosition { stretcher, header };

enum class RodDiameter { d8 = 8, d10 = 10, d12 = 12 };
inline constexpr int rodDiameterCount = 3;

enum class SteelClass { class58, class68, a4_70 };
inline constexpr int steelClassCount = 3;

// Case 1 without lever arm; case 2 fixture over a non-bearing layer; case 3 fixture over a
// bearing layer of mortar (R > 30 MPa), where e1 up to half the rod diameter counts as none.
enum class LeverArmCase { withoutLeverArm = 1, nonBearingLayer = 2, bearingLayer = 3 };

// Mortar class of filled joints: list item 1 "M5 to M9", item 2 "M10 to M20".
enum class MortarClass { m5ToM9, m10ToM20 };

enum class AnchorCount { one = 1, two = 2, four = 4 };

struct MasonryUnit {
    UnitType type = UnitType::solidBrick;
    UnitPosition position = UnitPosition::stretcher;
    double f_b = 0; // N/mm², compressive strength of the unit
    double b_b = 0; // mm, width of the unit across the wall (after the position swap)
    double l_b = 0; // mm, length of the unit along the wall face (after the position swap)
    double h_b = 0; // mm, height of the unit
};

struct Joints {
    bool filled = true; // "filled with mortar"; false: laid dry
    MortarClass mortar = MortarClass::m5ToM9;
    double thickness = 5; // mm
    bool plasteredWall = false;
    double d_min = 0; // mm, distance of the anchors from the vertical joints; 0 when not given
};

struct Rod {
    RodDiameter d = RodDiameter::d8;
    SteelClass steel = SteelClass::class58;
};

struct LeverArm {
    LeverArmCase leverCase = LeverArmCase::withoutLeverArm;
    double e1 = 0;      // mm, distance of the shear load from the wall face (cases 2 and 3)
    double alpha_M = 1; // degree of restraint of the fixture
};

// One edge of the wall: a side edge in direction 1 (c1, c2) or the upper or lower edge in
// direction 2 (c3, c4). `c` 0 means no edge on that side. The edge counts as confined only with
// its confinement choice and its confinement tick both set; the upper and lower edges have no tick.
struct SideEdge {
    double c = 0; // mm
    bool confined = false;
    bool confinementTicked = true;
};

// Group geometry. Anchor 1 is top left, 2 top right, 3 bottom left, 4 bottom right; two anchors
// are 1 and 2, at s1 in direction 1. Edge 1 lies left of the group (distance c1), edge 2 right
// of it (distance c2, the input window's box of c2), edge 3 above it (c3), edge 4 below it (c4).
struct Layout {
    AnchorCount n = AnchorCount::four;
    double s1 = 0;    // mm, spacing in direction 1 (two and four anchors)
    double s2 = 0;    // mm, spacing in direction 2 (four anchors)
    double s_min = 0; // mm, installation minimum of the spacings (0: not given)
    double c_min = 0; // mm, installation minimum of the edge distances (0: not given)
    double h_ef = 0;  // mm, embedment depth
    double h = 0;     // mm, wall thickness
    SideEdge edge1;   // left, c1
    SideEdge edge2;   // right, c2
    SideEdge edge3;   // top, c3
    SideEdge edge4;   // bottom, c4
};

// Design actions on the group as entered. Boxes that the layout does not use are 0.
struct Actions {
    double NSd = 0;     // kN, tension positive
    double eN1 = 0;     // mm
    double eN2 = 0;     // mm
    double VSd1 = 0;    // kN, direction 1, positive to the right (towards edge 2)
    double VSd2 = 0;    // kN, direction 2, positive upwards
    double eV1 = 0;     // mm
    double eV2 = 0;     // mm
    double MSd1 = 0;    // kNm, about the axis of direction 1
    double MSd2 = 0;    // kNm, about the axis of direction 2
    double MSd3 = 0;    // kNm, torsion about the normal to the wall
    double sigma_d = 0; // N/mm², compression of the wall
};

struct MasonryInput {
    MasonryUnit unit;
    Joints joints;
    Rod rod;
    LeverArm leverArm;
    Layout layout;
    Actions actions;
};

} // namespace tenacor::masonry::verification
