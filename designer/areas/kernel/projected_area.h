// The projected areas of an anchor group for one failure mode: that of the tensioned anchors, for
// the tension checks, and that of the whole group, for pry-out. Node k of the 3 x 3 grid is anchor
// k (row (k + 2) / 3 from the c2 side, column (k - 1) % 3 + 1 from the c1 side).
#pragma once

#include "designer/areas/kernel/effective_distances.h"
#include "designer/areas/kernel/pattern_tables.h"
#include "designer/loads/kernel/anchor_grid.h"

namespace tenacor::designer::areas {

// The anchors of a group of n that carry tension (above 0).
Pattern tensionPattern(int n, const loads::NodeValues& N);

// Four, six or eight anchors: the row of the pattern table, 0 for a pattern without a row, limited
// to the rectangle of the whole group with its edge distances. 0 for another number of anchors.
double tableArea(int n, const Effective& e, Pattern tensioned);

// One, two or three anchors: each tensioned anchor's area reaches half the spacing towards a
// tensioned neighbour and s_cr / 2 towards one that is not; a row or column of anchors is limited to
// the area of the whole row or column.
double smallGroupArea(int n, const Effective& e, Pattern tensioned);

// The exact area of the union of the tensioned anchors' influence rectangles, cut at the member:
// each reaches the effective edge distance towards an edge beside its row or column and s_cr / 2 on
// every other side.
double unionArea(int n, const Effective& e, Pattern tensioned);

// The projected area of the tensioned anchors [mm²]: the table's or the small group's value, never
// more than the geometric union of the anchors' areas, which a table row may exceed.
double tensionedArea(int n, const Effective& e, Pattern tensioned);

// The projected area of every anchor of the group, tensioned or not, for pry-out [mm²]: the
// rectangle of the group with its edge distances; the ring of eight less the centre that its areas
// do not reach.
double wholeGroupArea(int n, const Effective& e);

} // namespace tenacor::designer::areas
