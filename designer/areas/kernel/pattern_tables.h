// The projected areas of the tensioned anchors of groups of four, six and eight anchors, one row per
// set of anchors that a straight line cuts off from the group. Node k (1 to 9) of the 3 x 3 grid
// lies in row (k + 2) / 3 and column (k - 1) % 3 + 1; a pattern holds bit k - 1 for node k.
#pragma once

#include "designer/areas/kernel/effective_distances.h"

#include <span>

namespace tenacor::designer::areas {

using Pattern = unsigned;

constexpr Pattern nodes(std::initializer_list<int> list) {
    Pattern p = 0;
    for (const int k : list)
        p |= 1u << (k - 1);
    return p;
}

struct PatternRow {
    Pattern tensioned;
    double (*area)(const Effective&); // mm²
};

std::span<const PatternRow> fourAnchorRows();  // nodes 1, 2, 4, 5
std::span<const PatternRow> sixAnchorRows();   // nodes 1, 2, 4, 5, 7, 8
std::span<const PatternRow> eightAnchorRows(); // every node but 5

} // namespace tenacor::designer::areas
