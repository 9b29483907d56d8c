/*
 * Splits the shear of an anchor group into one input record per member edge, and decides when the
 * narrow-member note applies and how it reads. edgeInputs looks the anchor count up in a constant
 * table and fills four records from that row, the edge distances and the shears. narrowThinMember
 * works on one such record plus the member thickness, while narrowMemberNote depends on method and
 * language alone.
 */
#include "designer/verification/kernel/edge_layout.h"

#include <algorithm>

namespace tenacor::designer::verification {

namespace {
// Per layout: the anchors along edges 1 and 3 (a column) and along edges 2 and 4 (a row), and the
// column whose shear is parallel to edge 3 and the row whose shear is parallel to edge 4 (the last
// of the layout; 1-based).
struct EdgeLayout {
    int n;
    int alongColumn, alongRow;
    int lastColumn, lastRow;
};
// Six anchors, for example, stand as two columns of three: 3 along a column, 2 along a row, last
// column 2, last row 3.
constexpr EdgeLayout edgeLayouts[] = {
    {1, 1, 1, 1, 1}, {2, 1, 2, 2, 1}, {3, 3, 1, 1, 3}, {4, 2, 2, 2, 2}, {6, 3, 2, 2, 3}, {8, 3, 3, 3, 3},
};
constexpr double narrowFactor = 1.5; // lateral edge and thickness below 1.5 c
} // namespace

Computed<std::array<EdgeInput, 4>> edgeInputs(int n, const std::array<double, 4>& c, double s1, double s2,
                                              const EdgeShears& shears) {
    const EdgeLayout* layout = nullptr;
    for (const auto& row : edgeLayouts)
        if (row.n == n) layout = &row;
    // Has to precede the records below, which read through layout.
    if (!layout) return missing("n");
    std::array<EdgeInput, 4> edges{};
    edges[0] = {c[0],        c[1],        c[3], s2, layout->alongColumn, shears.V1kN, shears.V2_columns[0],
                shears.V[0], shears.dc[0]};
    edges[1] = {c[1],        c[0],        c[2], s1, layout->alongRow, shears.V2kP, shears.V1_rows[0],
                shears.V[1], shears.dc[1]};
    // lastColumn counts from 1, hence the minus 1 in the index. With three anchors it is 1, so
    // edges 1 and 3 take the same column shear.
    edges[2] = {c[2],
                c[1],
                c[3],
                s2,
                layout->alongColumn,
                shears.V1kP,
                shears.V2_columns[layout->lastColumn - 1],
                shears.V[2],
                shears.dc[2]};
    edges[3] = {c[3],
                c[0],
                c[2],
                s1,
                layout->alongRow,
                shears.V2kN,
                shears.V1_rows[layout->lastRow - 1],
                shears.V[3],
                shears.dc[3]};
    return edges;
}

bool narrowThinMember(const EdgeInput& governing, double h) {
    // A lateral distance of 0 means no edge there; without this test two zeros would pass as a
    // very narrow member.
    if (governing.a == 0 && governing.b == 0) return false;
    // With c = 100 the limit is 150: a = 120, b = 0 and h = 140 qualify, h = 150 does not.
    const double limit = narrowFactor * governing.c;
    return std::max(governing.a, governing.b) < limit && h < limit;
}

NarrowMemberNote narrowMemberNote(DesignMethod method, bool italian) {
    if (method == DesignMethod::None) return {};
    const bool annexC = method == DesignMethod::AnnexC;
    NarrowMemberNote note;
    if (italian)
        note.note =
            annexC ? "Procedura semplificata:per ancoraggi in elementi di calcestruzzo sottili e stretti "
                     "l'Annex C propone un calcolo più preciso"
                   : "Procedura semplificata:per ancoraggi in elementi di calcestruzzo sottili e stretti "
                     "il TR029 propone un calcolo più preciso";
    else
        note.note = annexC
                        ? "Simplified procedure:Annex C has a more precise calculation for anchorages in a "
                          "narrow, thin member"
                        : "Simplified procedure:TR029 has a more precise calculation for anchorages in a "
                          "narrow, thin member";
    note.clause = italian ? "punto 5.2.3.4 i)" : "section 5.2.3.4 i)";
    return note;
}

} // namespace tenacor::designer::verification
