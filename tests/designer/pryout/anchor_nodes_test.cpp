// The anchors of each layout on the grid and each anchor's distances to the member edges.
#include "designer/pryout/kernel/anchor_nodes.h"

#include <gtest/gtest.h>

using namespace tenacor::designer::pryout;

namespace {

// Nodes are numbered row by row on a grid of three columns, node = 3 (row - 1) + column, whatever
// the layout: four anchors take 1, 2, 4, 5 and skip 3. The vectors are compared element by
// element, so the ascending order counts too.
TEST(PryoutAnchorNodes, NodesOfEachLayout) {
    EXPECT_EQ(layoutNodes(1), (std::vector<int>{1}));
    EXPECT_EQ(layoutNodes(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(layoutNodes(3), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(layoutNodes(4), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(layoutNodes(6), (std::vector<int>{1, 2, 4, 5, 7, 8}));
    // Node 5, the centre of the ring, holds no anchor.
    EXPECT_EQ(layoutNodes(8), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
    // A count without a layout gives an empty list.
    EXPECT_TRUE(layoutNodes(5).empty());
    EXPECT_TRUE(layoutNodes(0).empty());
}

struct DistanceCase {
    const char* name;
    GroupGeometry group;
    int node;
    // Distances to edges 1 to 4 in mm; 0 marks an absent edge.
    std::array<double, 4> d;
};

// Each distance is the group's own edge distance plus the spacings in between, s1 for edges 1 and
// 3, s2 for edges 2 and 4. Node 6 of eight is row 2, column 3: 10 + 2 x 100, 20 + 200, 30, 40 +
// 200. An absent edge stays 0, with no spacing added.
const DistanceCase distanceCases[] = {
    {"two anchors, only edge 3: node 1", {2, {0, 0, 120, 0}, 200, 0}, 1, {0, 0, 320, 0}},
    {"two anchors, only edge 3: node 2", {2, {0, 0, 120, 0}, 200, 0}, 2, {0, 0, 120, 0}},
    {"eight anchors, node 6", {8, {10, 20, 30, 40}, 100, 200}, 6, {210, 220, 30, 240}},
    {"eight anchors, node 1", {8, {10, 20, 30, 40}, 100, 200}, 1, {10, 20, 230, 440}},
    {"six anchors, node 8 in the last column", {6, {10, 20, 30, 40}, 100, 200}, 8, {110, 420, 30, 40}},
    {"eight anchors, node 8 in the middle column", {8, {10, 20, 30, 40}, 100, 200}, 8, {110, 420, 130, 40}},
    {"three anchors, node 1", {3, {10, 20, 30, 40}, 100, 200}, 1, {10, 20, 30, 440}},
    {"three anchors, node 4", {3, {10, 20, 30, 40}, 100, 200}, 4, {10, 220, 30, 240}},
    {"three anchors, node 7", {3, {10, 20, 30, 40}, 100, 200}, 7, {10, 420, 30, 40}},
    {"four anchors, node 5", {4, {10, 20, 30, 40}, 100, 200}, 5, {110, 220, 30, 40}},
};

TEST(PryoutAnchorNodes, DistancesToTheEdgesThatExist) {
    for (const auto& c : distanceCases) {
        const auto d = nodeEdgeDistances(c.group, c.node);
        for (int e = 0; e < 4; ++e)
            EXPECT_DOUBLE_EQ(d[e], c.d[e]) << c.name << ", edge " << e + 1;
    }
}

TEST(PryoutAnchorNodes, GoverningEdgeDistance) {
    // the smallest edge that exists; an absent side never governs
    EXPECT_DOUBLE_EQ(c_k({1, {100, 80, 0, 150}, 0, 0}, 1, 150), 80);
    // no edge at all: |c_cr,N|
    EXPECT_DOUBLE_EQ(c_k({1, {0, 0, 0, 0}, 0, 0}, 1, -150), 150);
    // Node 1 is one spacing further from edge 3 than node 2: 120 + 200 = 320.
    EXPECT_DOUBLE_EQ(c_k({2, {0, 0, 120, 0}, 200, 0}, 1, 150), 320);
    EXPECT_DOUBLE_EQ(c_k({2, {0, 0, 120, 0}, 200, 0}, 2, 150), 120);
    // not limited to c_cr,N
    EXPECT_DOUBLE_EQ(c_k({1, {400, 500, 600, 700}, 0, 0}, 1, 150), 400);
}

} // namespace
