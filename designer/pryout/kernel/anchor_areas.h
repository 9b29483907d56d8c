// The projected area of each anchor of a group for pry-out: a rectangle around the anchor that
// reaches half the spacing towards a neighbour and the edge distance towards a member edge, with
// spacings clipped at s_cr, edge distances at c_cr and a side without an edge counting s_cr / 2.
#pragma once

#include "designer/areas/kernel/effective_distances.h"
#include "designer/loads/kernel/anchor_grid.h"
#include "designer/pryout/kernel/anchor_nodes.h"

namespace tenacor::designer::pryout {

// A_N of every node [mm²], node k at index k - 1, for the characteristic pair of one failure mode
// (the cone's or the bond's). Nodes the layout does not use, the centre of the ring of eight
// included, are 0; a number of anchors outside the layouts gives all 0.
loads::NodeValues anchorAreas(const GroupGeometry& g, const areas::Characteristic& cr);

} // namespace tenacor::designer::pryout
