// The projected area of each anchor, worked out by hand from the rectangle around it: half the
// spacing towards a neighbour, the edge distance towards an edge, clipped at the characteristic
// values, s_cr / 2 on a side without an edge.
#include "designer/pryout/kernel/anchor_areas.h"

#include <gtest/gtest.h>

using namespace tenacor::designer::pryout;
using tenacor::designer::areas::Characteristic;
using tenacor::designer::loads::NodeValues;

namespace {

struct AreaCase {
    const char* name;
    GroupGeometry group;
    Characteristic cr;
    NodeValues expected; // mm², node k at index k - 1
};

// Cone pair c_cr = 150, s_cr = 300 unless said otherwise.
const AreaCase areaCases[] = {
    // c3 absent -> 150, c4 400 clipped to 150: (100 + 150) (80 + 150)
    {"one anchor, clipped and absent edges", {1, {100, 80, 0, 400}, 0, 0}, {300, 150}, {250.0 * 230}},
    // far from every edge: (2 c_cr)²
    {"one anchor far from edges", {1, {500, 500, 500, 500}, 0, 0}, {300, 150}, {300.0 * 300}},
    // c equal to c_cr stays, one millimetre above is clipped, absent is s_cr / 2: all 150
    {"one anchor at and above c_cr", {1, {150, 150, 151, 0}, 0, 0}, {300, 150}, {300.0 * 300}},
    // bond pair: an absent edge counts s_cr,Np / 2 = 130
    {"one anchor, bond pair", {1, {0, 0, 0, 0}, 0, 0}, {260, 100}, {260.0 * 260}},
    // s1 = 400 clipped to 300, h1 = 150; rows c2' + c4' = 150 + 150
    {"two anchors, wide spacing", {2, {100, 0, 200, 0}, 400, 0}, {300, 150}, {250.0 * 300, 300.0 * 300}},
    // one column 50 + 70; rows 60 + 100, 2 x 100, 80 + 100
    {"three anchors",
     {3, {50, 60, 70, 80}, 0, 200},
     {300, 150},
     {120.0 * 160, 0, 0, 120.0 * 200, 0, 0, 120.0 * 180}},
    // columns 50 + 100, 70 + 100; rows 60 + 50, 80 + 50
    {"four anchors",
     {4, {50, 60, 70, 80}, 200, 100},
     {300, 150},
     {150.0 * 110, 170.0 * 110, 0, 150.0 * 130, 170.0 * 130}},
    // c1 absent -> 150, c4 200 -> 150; columns 150 + 100, 120 + 100; rows 100 + 125, 250, 150 + 125
    {"six anchors",
     {6, {0, 100, 120, 200}, 200, 250},
     {300, 150},
     {250.0 * 225, 220.0 * 225, 0, 250.0 * 250, 220.0 * 250, 0, 250.0 * 275, 220.0 * 275}},
    // columns 60 + 50, 100, 80 + 50; rows 70 + 50, 100, 90 + 50; the centre is empty
    {"eight anchors",
     {8, {60, 70, 80, 90}, 100, 100},
     {300, 150},
     {110.0 * 120, 100.0 * 120, 130.0 * 120, 110.0 * 100, 0, 130.0 * 100, 110.0 * 140, 100.0 * 140,
      130.0 * 140}},
    // spacings 500 clipped to 300 in both directions, every edge clipped at 150
    {"eight anchors, everything clipped",
     {8, {900, 900, 900, 900}, 500, 500},
     {300, 150},
     {300.0 * 300, 300.0 * 300, 300.0 * 300, 300.0 * 300, 0, 300.0 * 300, 300.0 * 300, 300.0 * 300,
      300.0 * 300}},
    {"a number of anchors outside the layouts", {5, {100, 100, 100, 100}, 100, 100}, {300, 150}, {}},
};

TEST(PryoutAnchorAreas, EachAnchorItsRectangle) {
    for (const auto& c : areaCases) {
        const NodeValues A = anchorAreas(c.group, c.cr);
        for (int k = 0; k < 9; ++k)
            EXPECT_NEAR(A[k], c.expected[k], 1e-9) << c.name << ", node " << k + 1;
    }
}

TEST(PryoutAnchorAreas, NegativeCertificationValuesCountByTheirSize) {
    const GroupGeometry g{2, {0, 0, 0, 0}, 200, 0};
    const NodeValues plain = anchorAreas(g, {300, 150});
    const NodeValues negative = anchorAreas(g, {-300, -150});
    EXPECT_EQ(plain, negative);
    EXPECT_NEAR(plain[0], 250.0 * 300, 1e-9); // 150 + 100 by 150 + 150
}

} // namespace
