/*
 * Picks the note texts by comparing the largest edge distance with the limit of each failure mode.
 * Too few edges, or no design method, end the choice at once with every text empty. The long note
 * comes last because it depends on whether a clause was set before it.
 */
#include "designer/verification/kernel/simplified_notes.h"

#include "designer/verification/kernel/group_layout.h"

#include <cmath>

namespace tenacor::designer::verification {

namespace {
constexpr int edgesForSimplifiedNote = 3;

const char* const longNoteTR029[] = {
    "Procedura semplificata a favore di sicurezza. Essendo l'ancoraggio vicino a tre o più bordi può essere "
    "eseguita una verifica più accurata secondo quanto indicato nel TR029",
    "Simplified procedure. Being the anchor near three or more edges, a more accurate verification  may be "
    "performed as indicated in TR029"};
const char* const longNoteAnnexC[] = {
    "Procedura semplificata a favore di sicurezza. Essendo l'ancoraggio vicino a tre o più bordi può essere "
    "eseguita una verifica più accurata secondo quanto indicato nell'Annex C",
    "Simplified procedure. Being the anchor near three or more edges, a more accurate verification  may be "
    "performed as indicated in Annex C"};

// A missing limit gives its mode no note. The sign of the limit is dropped and equality counts as
// near: 150 is within 150 and within -150.
bool within(double c_max, const std::optional<double>& c_cr) {
    return c_cr && c_max <= std::abs(*c_cr);
}
} // namespace

SimplifiedNotes simplifiedNotes(const SimplifiedNotesInput& in, bool italian) {
    SimplifiedNotes notes;
    if (in.method == DesignMethod::None || givenEdges(in.c) < edgesForSimplifiedNote) return notes;
    const double largest = c_max(in.c);
    // The index follows the order of both text arrays: Italian first, then English.
    const int language = italian ? 0 : 1;
    // Only TR029 gets this clause; under Annex C it stays empty even when `c_cr_Np` is given.
    if (in.method == DesignMethod::TR029 && within(largest, in.c_cr_Np))
        notes.combined = italian ? "punto 5.2.2.3 g)" : "section 5.2.2.3 g)";
    if (within(largest, in.c_cr_N)) notes.cone = italian ? "punto 5.2.2.4 f)" : "section 5.2.2.4 f)";
    if (within(largest, in.c_cr_sp)) notes.splitting = italian ? "punto 5.2.2.6" : "section 5.2.2.6";
    if (!notes.combined.empty() || !notes.cone.empty() || !notes.splitting.empty())
        notes.longNote = (in.method == DesignMethod::TR029 ? longNoteTR029 : longNoteAnnexC)[language];
    return notes;
}

} // namespace tenacor::designer::verification
